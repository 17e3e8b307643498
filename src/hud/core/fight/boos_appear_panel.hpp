#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// The banner of a boss's entrance: a ring, a line that grows out of it, and the name. The scene destroys it.
class BoosAppearPanel final : public engine::Component {
public:
    void Play(std::string bossName);
    void Describe(engine::Fields& field) override;

private:
    void WhenStarted() override;
    void BossAppear();
    void ShowLine();
    void LineMove();

    Ref<Node> round;
    Ref<ui::Sprite> line;
    Ref<ui::Label> nameLab;
    /// The line's growth in a step, and the steps done.
    int speed = 10;
    int times = 0;
    std::string _bossName;
};

}  // namespace nightreap
