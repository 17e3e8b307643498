/*
 * Ties a player's record to the widgets that show it, which are bound through Describe.
 */
#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// A player's name, face and health.
class PlayerInfoBar final : public GameBehaviour {
public:
    void OnStart() override;
    void Describe(engine::Fields& field) override;

    // Assigned from outside, before OnStart if name and face are to appear; while it is null
    // nothing is updated.
    Shared<PlayerBaseVo> playerVo;

private:
    void EachStep() override;

    Ref<ui::Slider> HPBar;
    Ref<ui::Label> labHp;
    Ref<ui::Label> labName;
    Ref<ui::Sprite> tetAvatar;
};

}  // namespace nightreap
