#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Names and describes a skill while its icon is held down.
class SkillInfoTip final : public BaseWindow {
public:
    void SetData(const Shared<SkillVo>& skillVo);

    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Label> labName;
    Ref<ui::Label> labIntro;
};

}  // namespace nightreap
