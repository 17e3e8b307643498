#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

/// A sheet of widgets that are ordered, faded and clipped together. Panels of higher depth are in front; at equal
/// depth the nearer one is, then the later one in the tree. A panel is never behind the panel that holds it.
class Panel final : public Component {
public:
    int depth = 0;
    /// Inherited by everything below. At 0 nothing there is hit.
    float alpha = 1;
    /// What is drawn and hit, in the node's units. An empty size clips nothing.
    Vec2 clipCenter, clipSize;
    /// The width over which the picture fades out at the sides, and at the top and bottom.
    Vec2 softness;

    void SetClip(Vec2 center, Vec2 size);
    /// In the node's units, as it lies now.
    std::optional<Rect> Clip() const;
    /// Moves the node while the clip stays where it is on the screen.
    void MoveContent(Vec3 offset);
    /// The sum of those moves.
    Vec2 ContentOffset() const { return contentOffset_; }

    void Describe(Fields& field) override;
    void CopyStateFrom(const Component& source) override;

private:
    Vec2 contentOffset_;
};

}  // namespace engine::ui
