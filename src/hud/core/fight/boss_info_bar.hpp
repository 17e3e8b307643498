#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A boss's health as four bands laid over each other, of which the top one is spent first.
class BossInfoBar final : public GameBehaviour {
public:
    void OnAwake() override;
    void Show(Shared<MonsterVo> monster);
    void Hide();

    void Describe(engine::Fields& field) override;

private:
    void EachStep() override;
    void DrawBands(float share) const;

    Ref<ui::Label> labName;
    Ref<ui::Label> labHp;
    /// From the top band down.
    std::vector<Ref<ui::Sprite>> proSpriteArr;
    Shared<MonsterVo> monsterVo;
};

}  // namespace nightreap
