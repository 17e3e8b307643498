#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// A banner that slides a message in from the left, holds it, and slides it out to the right.
class EnterAreaWin final : public BaseWindow {
public:
    static constexpr float kUsualSeconds = 1.3f;

    void OnStart() override;
    /// Takes the place of a message that is still on its way.
    void SetMessage(const std::string& message, float delay = 0, float seconds = kUsualSeconds);

    void Describe(engine::Fields& field) override;

private:
    void MoveIn();
    void MoveOut();
    void SetDisable();

    Ref<ui::Label> labMessage;
    float showTime = kUsualSeconds;
};

}  // namespace nightreap
