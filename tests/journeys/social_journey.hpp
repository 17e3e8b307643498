#pragma once

#include <gmock/gmock.h>

#include "engine/ui/kit.hpp"
#include "game/data/config/language_manager.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "support/online_journey.hpp"

namespace nightreap {

/// A journey through chat, friends and profiles.
class SocialJourney : public support::OnlineJourney {
protected:
    /// Two of the stand-in's own players. The first has applied to every newcomer.
    static constexpr int kMarrow = 1001, kJuniper = 1002;
    static constexpr float kAnswerSeconds = 0.5f;

    /// Names and lines that no row was made for.
    static std::vector<std::string> OddTexts() {
        return {std::string(3000, 'W'), "", "夜の収穫者 Жнец 😀", "a\nb\nc\nd\ne\nf\ng\nh", "[ff0000][-][-][zz"};
    }

    void Settle() {
        Wait(0.1f);
        WaitUntil([] { return NetManager::Instance().IsIdle(); });
        Wait(0.5f);
    }

    /// Taps, and waits for the answer.
    void Order(std::string_view path) {
        Tap(path);
        Settle();
    }

    void Back() { Tap("MainInfoWindow/btnBack"); }
    std::string LastSent(int cmd, const std::string& field) const {
        return Requests(cmd).at(Sent(cmd) - 1).Text(field);
    }
    int Sent(int cmd) const { return static_cast<int>(Requests(cmd).size()); }

    /// Plays for that long, answering each network-error window with Cancel as soon as it shows, and counts them.
    int BoxesWithin(float seconds) {
        int boxes = 0;
        for (float waited = 0; waited < seconds; waited += kAnswerSeconds) {
            Wait(kAnswerSeconds);
            if (!IsShown("NetErrorWindow")) continue;
            Tap("NetErrorWindow/btnCancel");
            ++boxes;
        }
        return boxes;
    }

    /// That label of each row in the list.
    std::vector<std::string> Column(std::string_view list, std::string_view label) {
        std::vector<std::string> texts;
        for (const Ref<Node>& row : Rows(list)) texts.push_back(ui::TextOf(row, label));
        return texts;
    }

    void ExpectTextsWithinRows(std::string_view list) {
        for (const Ref<Node>& row : Rows(list)) {
            const Vec2 room = ui::At<ui::Sprite>(row, "bg").size();
            EXPECT_EQ(ui::BoundsOf(*row, *row)->Size(), room);
            for (const Ref<ui::Label>& label : row->GetAllInTree<ui::Label>()) {
                EXPECT_TRUE(glm::all(glm::lessThanEqual(label->PrintedSize(), room))) << label->Host().name;
            }
        }
    }

private:
    std::vector<Ref<Node>> Rows(std::string_view list) { return Await(fmt::format("{}/ListContent", list)).Children(); }
};

}  // namespace nightreap
