#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

struct SCMD15600;

/// Lists the friends who can come along to a fight. A tap on one takes them or leaves them.
class SelectFriendWindow final : public BaseWindow {
public:
    using SelectFriendDelegateEvent = Handler<std::vector<Shared<FriendVO>>>;

    static constexpr size_t kMostFriends = 2;

    void OnStart() override;
    void Describe(engine::Fields& field) override;

    SelectFriendDelegateEvent OnSelectFriendDelegateEvent;

private:
    void EachFrame() override;
    void ShowFriends(const SCMD15600& reply);
    void Toggle(Node& row, const Shared<FriendVO>& player);

    Ref<Node> friendList;
    Ref<ui::Label> labMessage;

    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    std::vector<Shared<FriendVO>> selFriendVOList;
};

}  // namespace nightreap
