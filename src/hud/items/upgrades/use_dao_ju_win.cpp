/*
 * Shows the player's level and experience beside one kind of item, and uses that item one piece at
 * a time. OnAwake fills the item cell and the player's part; after that, each tap sends one
 * request and its reply brings the display up to date. curPlayerLevel carries the level from
 * before the request to the reply, where it tells whether a level was gained.
 */
#include "hud/items/upgrades/use_dao_ju_win.hpp"

#include "game/base/records/player_base_vo.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/habits/level_watch.hpp"
#include "hud/core/map/dao_ju_list_item.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {

REGISTER_COMPONENT(UseDaoJuWin);

void UseDaoJuWin::OnAwake() {
    BaseWindow::OnAwake();
    OnReply(NetWorkCMD::USE_DAOJU, &UseDaoJuWin::OnUsed);
    OnReply(NetWorkCMD::BUY_SHOP_GOODS, &UseDaoJuWin::OnBought);
    ui::OnClick(btnOK, PayingTap({this, &UseDaoJuWin::UseOne}));

    const GoodsListManage& inventory = GoodsListManage::Instance();
    const Shared<GoodsInfo> held = inventory.getOneTypeGoods(goods_id);
    // With none in the inventory, a record made from the template id stands in, so the cell still
    // has an item to show.
    const Shared<GoodsInfo> goods = held ? held : inventory.MakeGoodsInfoByTypeId(goods_id);
    daoJuListItem->SetData(EquipManager::Instance().GetEquipByGoodsInfo(goods),
                           Handler<>(this, &UseDaoJuWin::HideClose));
    curPlayerLevel = PlayerLevel();
    ShowPlayer();
}

void UseDaoJuWin::ShowPlayer() {
    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    labLevel->SetText(fmt::format("{}{}", TextOf("LABEL20"), player->level));
    labExp->SetText(HeldOfNeeded(player->exp, player->maxExp));
    // The bar takes a share of the level's need: 30 of 120 gives 0.25. Dividing the whole numbers
    // would leave it at 0.
    sdExp->SetValue(static_cast<float>(player->exp) / static_cast<float>(player->maxExp));
    textAvatar->SetSprite(fmt::format("avatar{}", player->sex));
}

void UseDaoJuWin::UseOne() {
    // Taken anew before each request. With the level from OnAwake, a rise from 4 to 5 would be
    // reported again on the next use.
    curPlayerLevel = PlayerLevel();
    SendDataToServer(NetWorkCMD::USE_DAOJU, Make<CCMD15030>(daoJuListItem->equipVO->id, 1));
}

void UseDaoJuWin::OnUsed() {
    // The cell and the player's numbers are refreshed before the level is reported, so the window
    // already shows the new state by then.
    daoJuListItem->ResetData();
    ShowPlayer();
    ReportLevelUp(curPlayerLevel);
}

// Buying redraws just the cell; level and experience stay as they were drawn.
void UseDaoJuWin::OnBought() { daoJuListItem->ResetData(); }

void UseDaoJuWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("daoJuListItem", daoJuListItem);
    field("btnOK", btnOK);
    field("labLevel", labLevel);
    field("labExp", labExp);
    field("sdExp", sdExp);
    field("textAvatar", textAvatar);
}

}  // namespace nightreap
