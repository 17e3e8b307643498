#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// Dragging its node carries a copy of it over everything else. The copy is told where it is dropped.
class DragDropItem : public Component {
public:
    void WhenDragged(Vec2 delta) override;
    void WhenPressed(bool down) override;

protected:
    /// Called on the copy, with what takes touches under the finger, if anything does. This one destroys the copy.
    virtual void OnDragDropRelease(Ref<Node> surface);

    void WhenDisabled() override;

private:
    void PickUp();

    Ref<DragDropItem> carried_;
};

}  // namespace engine::ui
