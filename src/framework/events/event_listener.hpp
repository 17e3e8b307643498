#pragma once

#include "engine/scene/component.hpp"

namespace Loomkit {

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// Turns the pointer's doings on a canvas element into callbacks that receive the element.
class EventListener final : public engine::Component {
public:
    using CallBack = engine::Handler<engine::Ref<engine::Node>>;

    CallBack OnClick, OnRightClick, OnDown, OnExit, OnUp;

    /// Shared by all listeners; runs after `OnClick`.
    static CallBack& OnAfterClick();

    void OnPointerExit();
    void OnPointerDown(PointerButton button);
    void OnPointerUp(PointerButton button);
    void OnPointerClick(PointerButton button);

    void WhenPressed(bool down) override;
    void WhenDragged(engine::Vec2 delta) override;
    void WhenClicked() override { OnPointerClick(PointerButton::Left); }

private:
    void SetPointerInside(bool inside);

    bool pointerInside_ = false;
};

}  // namespace Loomkit
