#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Names the skill just used, for a moment.
class SkillNameTips final : public BaseWindow {
public:
    void OnStart() override;
    void SkillName(const std::string& name);

    void Describe(engine::Fields& field) override;

private:
    void over();

    Ref<ui::Label> skillTxt;
};

}  // namespace nightreap
