#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

struct Shape;

/// A rectangle of the UI with a depth and a colour; the base of all that is drawn. By itself it draws nothing and
/// serves as a spacer, a touch area or a group to fade. Within a panel a higher depth is in front; at equal depth the
/// nearer widget is, then the later one in the tree.
class Widget : public Component {
public:
    int depth = 0;
    /// Its alpha is inherited by everything below.
    Color color;
    /// Multiplies the colour. It belongs to buttons, so that pressing does not disturb `color`.
    Color tint;

    /// As it is drawn: a side that was set to 0 takes the size of the content.
    Vec2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetSize(Vec2 size);
    void SetSize(float width, float height) { SetSize({width, height}); }
    void SetWidth(float width) { SetSize({width, size_.y}); }
    void SetHeight(float height) { SetSize({size_.x, height}); }

    /// The point of the rectangle that lies at the node's position.
    Side pivot() const { return pivot_; }
    void SetPivot(Side pivot);

    /// In the node's units.
    Rect LocalRect() const;

    /// Changes whenever `Draw` would give another shape in the same colour.
    uint32_t Revision() const { return revision_; }
    /// Adds its quads, in the node's units. The tint and the alpha are laid on afterwards.
    virtual void Draw(Shape&) const {}

    void Describe(Fields& field) override;

protected:
    void WhenCreated() override;

    /// The size for the one that was asked for, whose sides may be 0.
    virtual Vec2 Measure(Vec2 asked) const { return asked; }
    Vec2 AskedSize() const { return size_; }
    /// Call after anything that `Measure` or `Draw` reads has changed.
    void Changed();

    template <class T, class Value>
    void Change(T& member, const Value& value) {
        if (member == value) return;
        member = value;
        Changed();
    }

private:
    void FitTouchArea();

    Vec2 size_;
    Side pivot_ = Side::Center;
    /// Keeps a box collider of the widget's size on the node.
    bool touch_ = false;
    uint32_t revision_ = 1;
    mutable uint32_t measuredRevision_ = 0;
    mutable Vec2 measured_;
};

}  // namespace engine::ui
