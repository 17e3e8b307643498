/*
 * Prepares a fight: it lists the usable items, shows the friends picked to help and starts the
 * fight on a tap. A purchase reply refreshes the existing rows instead of rebuilding them, so a
 * changed count can pulse. The start button reads mapVO, which must be set by then.
 */
#include "hud/core/map/fu_ben_other.hpp"

#include "game/base/records/map_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "hud/core/map/dao_ju_list_item.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr Vec2 kAvatarSize{75, 75};

}  // namespace

REGISTER_COMPONENT(FuBenOther);

void FuBenOther::OnAwake() {
    // An empty choice hides every friend slot until friends are picked.
    OSelFriend({});
    ui::OnClick(btnStart, {this, &FuBenOther::OnStartClick});
}

void FuBenOther::OnStart() {
    // Starts with no friends chosen, so picks made earlier do not carry over.
    FriendManager::Instance().FightFriends.clear();
    ShowDaoJu();
}

void FuBenOther::ShowDaoJu() {
    daoJuListItemList.clear();
    const auto fill = [&](Node& row, const Shared<EquipVO>& prop) {
        daoJuListItemList.emplace_back(row.Get<DaoJuListItem>())->SetData(prop);
    };
    RebuildRows(listcontent, "DaoJuListItem", EquipManager::Instance().GetFightDaoJu(), fill);
}

void FuBenOther::OnReceiveServerData(int cmd, const Shared<BaseCommand>& /*reply*/) {
    if (cmd != NetWorkCMD::BUY_SHOP_GOODS) return;
    // The reply is not matched to an item; each row reads its own count again.
    for (const Ref<DaoJuListItem>& row : daoJuListItemList) row->ResetData();
}

void FuBenOther::OSelFriend(std::vector<Shared<FriendVO>> list) {
    friendVOList = std::move(list);
    // Runs over the slots, not the friends: one friend fills slot 0 and hides the others, and
    // friends beyond the last slot are not drawn.
    for (size_t slot = 0; slot < friendAvatar.size(); ++slot) {
        const bool isTaken = slot < friendVOList.size();
        ui::Show(friendAvatar[slot], isTaken);
        ui::Show(friendLevel.at(slot), isTaken);
        if (!isTaken) continue;
        friendLevel[slot]->SetText(fmt::format("Lv.{}", friendVOList[slot]->level));
        friendAvatar[slot]->SetSprite(friendVOList[slot]->sex == 1 ? "avatar1" : "avatar2");
        friendAvatar[slot]->SetSize(kAvatarSize);
    }
}

void FuBenOther::OnStartClick() { OnStarFuBenDelegateEvent(mapVO->id, FuBenStep::kFight); }

void FuBenOther::Describe(engine::Fields& field) {
    field("btnStart", btnStart);
    field("scrollView", scrollView);
    field("listcontent", listcontent);
    field("friendAvatar", friendAvatar);
    field("friendLevel", friendLevel);
}

}  // namespace nightreap
