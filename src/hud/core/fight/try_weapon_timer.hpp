#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The countdown over the player's head while a trial gun is held. At zero it has the scene end the trial.
class TryWeaponTimer final : public engine::Component {
public:
    void ShowTime();
    /// Pauses or resumes the count.
    void StopTimer(bool isStop);

    void Describe(engine::Fields& field) override;

private:
    void WhenStarted() override;

    Ref<ui::Label> labMessage;
    Ref<ui::Label> labTips;
    Ref<ui::Slider> slider;
    int curTime = 30;
    float totalTime = 30;
};

}  // namespace nightreap
