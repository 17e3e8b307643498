#pragma once

#include "game/base/kinds.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "support/journey.hpp"
#include "support/proving_ground.hpp"

namespace support {

/// The fixture for testing fights: the real game, played by touches, on the proving ground.
class CombatTest : public Journey {
protected:
    /// Stages the save and goes there. Auto-fight needs a save that has cleared a map.
    void EnterFight(const StagedSave& save = {.clearedUpTo = 101}) {
        StageSave(save);
        GoHome();
        EnterProvingGround(*this);
    }

    /// Where to hold a `Finger` to run, and to fire.
    engine::Vec2 Stick() { return PointOn("Joystick/moveAera"); }
    engine::Vec2 Trigger() { return PointOn("Joystick/joystickAttack"); }

    /// Pushes the move stick that way, with north as y, and lets go.
    void Run(engine::Vec2 direction, float seconds) { DragFrom(Stick(), direction * 80.f, seconds); }
    void Fire(float seconds) { DragFrom(Trigger(), {}, seconds); }

    static int HpOf(const nightreap::Character& character) { return character.DataVo()->hp(); }
};

}  // namespace support
