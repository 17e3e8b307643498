#pragma once

#include <gtest/gtest.h>

#include "drive/driver.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "net/commands/scene_commands.hpp"

namespace nightreap {

/// In the tutorial's fight, taps through the guide's first steps and brings on the Butcher, up to the step after its
/// entrance.
inline void BringOnTheButcher(drive::Driver& driver) {
    const auto pass = [&](const std::string& step) {
        ASSERT_TRUE(driver.WaitUntil([&] { return NewStepManager::Instance().CurStep == step; }));
        driver.Wait(1);
        driver.Tap("NewStepWindow");
    };
    pass("1");
    pass("2");
    SCMD12007 butcher = SceneManager::GetMonsterData(2000);
    butcher.h_lev = 1;
    SceneManager::Instance().OnAddMonster(butcher);
    pass("3");
}

}  // namespace nightreap
