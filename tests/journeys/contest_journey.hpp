#pragma once

#include <gmock/gmock.h>

#include "engine/ui/kit.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "support/online_journey.hpp"

namespace nightreap {

/// What the journeys of the arena, the wave challenge and the rankings share.
class ContestJourney : public support::OnlineJourney {
protected:
    static const PlayerBaseVo& Me() { return *RoleManager::Instance().roleBaseInfo(); }

    /// Goes home with a role for whom everything is open, and taps that button of the hub.
    void OpenFromHub(const std::string& button) {
        support::StageSave({.level = 12, .honour = 100});
        GoHome();
        Tap("HomeInfoWindow/" + button);
    }

    void AwaitFight(std::string_view window) {
        Await(window);
        AwaitGone("SceneLoadingWnd");
    }

    int RowCount(std::string_view content) { return static_cast<int>(Await(content).Children().size()); }

    /// Gives the rows of a list names and numbers that no sound server would send.
    static void Garble(const Json& rows) {
        const std::string names[] = {std::string(400, 'W'), "", "夜の収穫者 Жнец", "[ff0000]red\nand\n\n\ntall"};
        int index = 0;
        for (const Json& row : rows.Items()) {
            row.Set("nickname", names[index++ % std::size(names)]);
            for (const char* key : {"level", "arena_score", "fscore", "wave", "vip"}) row.Set(key, INT32_MAX);
            row.Set("sex", -3);
        }
    }

    /// Every text below that node is printed within its label's box, where it has one.
    void ExpectTextsToFit(std::string_view path) {
        for (const Ref<ui::Label>& label : Await(path).GetAllInTree<ui::Label>()) {
            EXPECT_LE(label->PrintedSize().x, label->size().x + 1) << label->text();
            EXPECT_LE(label->PrintedSize().y, label->size().y + 1) << label->text();
            EXPECT_LT(label->size().x, 400) << label->text();
        }
    }
};

}  // namespace nightreap
