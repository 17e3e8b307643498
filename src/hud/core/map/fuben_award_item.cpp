#include "hud/core/map/fuben_award_item.hpp"

#include "engine/text/text.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"

namespace nightreap {

namespace {

constexpr float kCellStep = 100;
constexpr float kFirstCellX = 5;
constexpr float kCountY = -27;
constexpr Color kGreyTop{0.867f, 0.875f, 0.886f};
constexpr Color kGreyBottom{0.427f, 0.427f, 0.427f};

void ShowCount(WeaponItem& cell, int count) {
    ui::Label& label = ui::At<ui::Label>(cell, "labCount");
    label.SetText(fmt::format("X{}", count));
    label.SetPivot(ui::Side::Center);
    ui::Place(label, 0, kCountY);
}

void ShowPlainReward(WeaponItem& cell, int id, int count) {
    cell.SetData(nullptr);
    ui::SetPicture(cell, "icon", ResourcesManager::Instance().LoadGoodsIcon(fmt::format("icon_{}", id)));
    ShowCount(cell, count);
}

void ShowGoods(WeaponItem& cell, int id, int star, int count) {
    const Shared<EquipVO> item =
        EquipManager::Instance().GetEquipByGoodsInfo(GoodsListManage::Instance().MakeGoodsInfoByTypeId(id));
    item->star = star;
    // The tip of such goods says how many the player has.
    const bool isStacked = item->isMaterial() || item->isMedicinal();
    if (isStacked && HeldCount(id) > 0) item->num = HeldCount(id);
    cell.SetData(item);
    if (isStacked || count > 1) ShowCount(cell, count);
    cell.ClickItemDelegateEvent = [item] { EquipUtils::ShowGoodsTips(item); };
}

}  // namespace

REGISTER_COMPONENT(FubenAwardItem);

void FubenAwardItem::SetData(const CityVO& city, Shared<FuBenAwardVO> award, Ref<ui::ScrollView> view) {
    fuBenAwardVO = std::move(award);
    listView = view;
    SetCaption(btnAward->At("Label"), "FUBEN_GET_AWARD");
    labStar->SetText(fmt::format("X{}", fuBenAwardVO->star));
    AddRewards();
    if (city.curStar < fuBenAwardVO->star) return ShowOutOfReach();
    ui::OnClick(btnAward, {this, &FubenAwardItem::OnClick});
}

void FubenAwardItem::AddRewards() {
    const FuBenAwardVO& award = *fuBenAwardVO;
    const std::pair<int, int> amountsByIcon[] = {
        {5, award.exp}, {1, award.gold}, {2, award.cash}, {3, award.energy}, {4, award.love}};
    for (const auto& [id, amount] : amountsByIcon) {
        if (amount > 0) AddItem(ItemType::OTHER, id, amount);
    }
    if (award.goods.empty()) return;
    for (const std::string& entry : engine::Split(award.goods, ',')) {
        const std::vector<std::string> parts = engine::Split(entry, '|');
        AddItem(ItemType::GOODS, engine::ParseInt(parts.at(0)), engine::ParseInt(parts.at(1)),
                engine::ParseInt(parts.at(2)));
    }
}

void FubenAwardItem::ShowOutOfReach() {
    spBg->SetSprite("tanchuangmb02");
    ui::At<ui::Button>(btnAward).SetEnabled(false);
    ui::SetSprite(btnAward, "Background", "hsanniu01");
    ui::At<ui::Label>(btnAward, "Label").SetGradient(kGreyTop, kGreyBottom);
}

void FubenAwardItem::AddItem(ItemType type, int id, int star, int count) {
    WeaponItem& cell = WeaponItem::AddTo(itemsList);
    ui::Place(cell, kCellStep * static_cast<float>(item_index++) + kFirstCellX, 0);
    if (type == ItemType::GOODS) return ShowGoods(cell, id, star, count);
    ShowPlainReward(cell, id, count);
}

void FubenAwardItem::Describe(engine::Fields& field) {
    field("spBg", spBg);
    field("labStar", labStar);
    field("btnAward", btnAward);
    field("itemsList", itemsList);
}

}  // namespace nightreap
