#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

struct SCMD30018;

/// The players by fight score, among the player's friends and in the whole world.
class FightRankWindow final : public BaseWindow {
public:
    void OnStart() override;
    void Describe(engine::Fields& field) override;

private:
    void TakeRankings(const SCMD30018& reply);
    static void ShowList(Node& listContent, const std::vector<Shared<FriendVO>>& players);

    Ref<Node> listContent1;
    Ref<Node> listContent2;
    Ref<ui::Label> labMyInfo;
};

}  // namespace nightreap
