#pragma once

#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"
#include "hud/core/map/fu_ben_step.hpp"

namespace nightreap {

class BaseCommand;
class DaoJuListItem;

/// The dungeon window's last panel before a fight: props to buy, the friends who come along, and the start button.
class FuBenOther final : public GameBehaviour {
public:
    void OnAwake() override;
    void OnStart() override;

    void ShowDaoJu();
    void OnReceiveServerData(int cmd, const Shared<BaseCommand>& reply);
    void OSelFriend(std::vector<Shared<FriendVO>> list);

    void Describe(engine::Fields& field) override;

    Shared<MapVO> mapVO;
    std::vector<Shared<FriendVO>> friendVOList;
    StarFuBenDelegateEvent OnStarFuBenDelegateEvent;

private:
    void OnStartClick();

    Ref<Node> btnStart;
    Ref<ui::ScrollView> scrollView;
    Ref<Node> listcontent;
    std::vector<Ref<ui::Sprite>> friendAvatar;
    std::vector<Ref<ui::Label>> friendLevel;

    std::vector<Ref<DaoJuListItem>> daoJuListItemList;
};

}  // namespace nightreap
