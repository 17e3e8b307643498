/*
 * Sets up a started game with a player and puts items into the inventory through the same manager
 * that the windows' data comes from. Giving an item makes its record, fills it in and hands it to
 * the bag manager; wearing one is giving it with another location. Commands are read back from the
 * fake local server's notes.
 */
#include "support/item_window_test.hpp"

#include "battle/characters/n_weapon_manager.hpp"
#include "engine/display/display.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "net/base_command.hpp"
#include "support/ui_stage.hpp"

namespace support {

using namespace nightreap;

ItemWindowTest::ItemWindowTest() {
    StartGame();
    SceneManager::Instance().WeaponManager = Make<NWeaponManager>();
    RoleManager::Instance().defCloth = 30001;
    RoleManager::Instance().setRoleBaseInfo(NewPlayer());
}

Shared<PlayerBaseVo> ItemWindowTest::NewPlayer() {
    const auto player = Make<PlayerBaseVo>();
    player->name = "Mason Reed";
    player->sex = SexType::BOY;
    player->level = 5;
    player->exp = 70;
    player->maxExp = 200;
    player->cell_num = 60;
    player->gunBodyId = kRifle;
    return player;
}

Shared<GoodsInfo> ItemWindowTest::Give(int goodsId, Stack stack) {
    const Shared<GoodsInfo> goods = GoodsListManage::Instance().MakeGoodsInfoByTypeId(goodsId);
    // Ids count up from 1 in the order of giving, so two items of one type remain distinct
    // records.
    goods->id = nextId_++;
    goods->num = stack.num;
    goods->star = stack.star;
    goods->location = stack.location;
    BagPackManager::Instance().UpdateGoodsInfo({goods});
    return goods;
}

Shared<GoodsInfo> ItemWindowTest::Wear(int goodsId, int star) {
    return Give(goodsId, {.star = star, .location = GoodsLocation::Equiping});
}

Shared<EquipVO> ItemWindowTest::ViewOf(const Shared<GoodsInfo>& goods) {
    return EquipManager::Instance().GetEquipByGoodsInfo(goods);
}

std::string ItemWindowTest::LastSent() {
    // Lets what is under way finish first, so that a command just caused is among those noted.
    Settle();
    if (local->commands.empty()) return {};
    const auto& [cmd, request] = local->commands.back();
    std::string sent = std::to_string(cmd);
    for (const auto& [name, value] : request->paramData()) sent += fmt::format(" {}={}", name, value);
    return sent;
}

Vec2 ItemWindowTest::PlaceOf(std::string_view path) {
    // On a 1280x720 screen with 2 pixels to a unit, the point (740, 360) becomes (50, 0).
    return (ui::ScreenPointOf(At(path)).value() - engine::ScreenSize() / 2.f) / ui::PixelsPerUnit();
}

void ItemWindowTest::Hold(std::string_view path, float seconds) {
    UiStage::Press(PlaceOf(path));
    Play(seconds);
}

}  // namespace support
