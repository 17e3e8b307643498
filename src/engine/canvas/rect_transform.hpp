#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::canvas {

/// A rectangle held to its parent's by anchors. It places its node and sizes the widget on it: on a canvas an image is
/// a `ui::Sprite` or `ui::Picture`, a text a `ui::Label` and a button a `ui::Button`, drawn in sibling order.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    ui::Side pivot = ui::Side::Center;
    /// Added to the size that the anchors span.
    Vec2 sizeDelta{100};

    /// The pivot's offset from the anchors. Moving the node changes it too.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const;
    void SetSize(Vec2 size) { sizeDelta += size - Size(); }
    /// In the node's units.
    ui::Rect LocalRect() const;
    bool ContainsScreenPoint(Vec2 point) const;

    /// Fills the parent.
    void Stretch();
    /// Places and sizes this node and the active rectangles below it now; the canvas does so every frame.
    void LayOut();

    void Describe(Fields& field) override;

private:
    void WhenCreated() override { Place(); }

    ui::Rect ParentRect() const;
    void Place();

    Vec2 anchoredPosition_;
    /// Where the node was last put, to notice when someone else moves it.
    std::optional<Vec2> placedAt_;
};

}  // namespace engine::canvas
