/*
 * Draws the item as it is now beside what its next level gives and costs. ShowEquipInfo finds the
 * strength row for the next level, and the properties, materials and prices are all read from that
 * row. While drawing the properties it also notes in valueChangeDic how each differs from the
 * value last drawn. After a strengthening, ShowChangeValue empties that list one pop at a time.
 */
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/floating/small_tip.hpp"
#include "hud/core/habits/level_watch.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/upgrades/strengthen_window.hpp"
#include "hud/items/upgrades/workbench.hpp"

namespace nightreap {
namespace {

// A pop starts every half second and rises for 3 seconds, so up to six are moving at once.
constexpr float kPopIntervalSeconds = 0.5f;
constexpr float kPopRiseSeconds = 3;
constexpr Vec3 kPopEnd{0, 200, 0};

// At the highest level this stays at that level, so the window still finds a row to show.
int NextLevelOf(const EquipVO& item) { return std::min(item.stren_num + 1, EquipManager::MAX_STRAN_LEVEL); }

}  // namespace

void StrengthenWindow::ShowEquipInfo(Shared<EquipVO> vo) {
    // Cleared before the redraw, so the pops tell only what this redraw changes; pops still
    // waiting from an earlier one are dropped.
    valueChangeDic.Clear();
    this->vo = vo;
    vo->initProperties();
    // RowOfLevel builds its key from basic, so this has to be set before the lookup below.
    basic = vo->basic();
    ShowStars(starArr, vo->star);
    txtTitle->SetText(basic->goods_name + (vo->stren_num > 0 ? fmt::format(" [ff6600]+{}[-]", vo->stren_num) : ""));

    strengthVO = RowOfLevel(NextLevelOf(*vo));
    // Without a row for the level only the title and stars are updated; the rest keeps what it
    // showed before.
    if (!strengthVO) return;
    ShowProperties();
    ShowGoodsIcon(icon, vo->basicId);
    ShowMaterials();
    ShowPrices();
}

Shared<StrengthVO> StrengthenWindow::RowOfLevel(int level) const {
    return EquipManager::Instance().GetStrengthVO(TableKey(basic->type, basic->subtype, level));
}

void StrengthenWindow::ShowProperties() {
    for (size_t i = 0; i < std::min(strengthVO->properties.size(), StrenProArr.size()); ++i) {
        const std::string& key = strengthVO->properties[i];
        const Shared<EquipPropertyVo> property = GoodsListManage::Instance().getEquipProperty(key);
        ui::Show(StrenProArr[i], bool(property));
        if (!property) continue;
        const int value = vo->GetPropertyValue(key);
        // The row's value is a share of BASE_PER to add on top: a tenth of BASE_PER gives a factor
        // of 1.1, and a property of 205 then shows 226, rounded up from 225.5.
        const float factor = static_cast<float>(strengthVO->values.at(i)) / DataTran::BASE_PER + 1;
        ui::SetText(StrenProArr[i], "labOPro", fmt::format("{} {}", property->Name, value));
        ui::SetText(StrenProArr[i], "labNPro", engine::CeilToInt(factor * static_cast<float>(value)));
        SetPrevValue(property->Name, static_cast<float>(value));
    }
}

void StrengthenWindow::ShowMaterials() {
    const std::array icons{materials1, materials2, materials3};
    const std::array counts{txtmaterialsNum1, txtmaterialsNum2, txtmaterialsNum3};
    materialsList.clear();
    for (size_t i = 0; i < std::min(strengthVO->goodsList.size(), icons.size()); ++i) {
        SetItem(icons[i], counts[i], strengthVO->goodsList[i], strengthVO->goodsNumList.at(i));
    }
}

void StrengthenWindow::SetItem(Ref<ui::Picture> texture, Ref<ui::Label> label, int goodsId, int need) {
    ShowGoodsIcon(texture, goodsId);
    ShowHeldOfNeeded(label, HeldCount(goodsId), need);
    // A material the player does not hold adds no id, so materialsList can be shorter than
    // goodsList and their positions need not match.
    if (const Shared<GoodsInfo> stack = GoodsListManage::Instance().getOneTypeGoods(goodsId)) {
        materialsList.push_back(stack->id);
    }
}

void StrengthenWindow::ShowPrices() {
    int cash = 0;
    // Sums the cash for every level still open up to the player's: an item at +3 with a player at
    // level 6 adds up levels 4, 5 and 6. If the sum is 0, for example because the item has already
    // reached the player's level, the price of the next level's row is shown instead. The gold is
    // for one level only.
    for (int level = NextLevelOf(*vo); level <= PlayerLevel(); ++level) {
        if (const Shared<StrengthVO> row = RowOfLevel(level)) cash += row->cash;
    }
    labUGold1->SetText(strengthVO->gold);
    labCash->SetText(cash != 0 ? cash : strengthVO->cash);
}

void StrengthenWindow::SetPrevValue(const std::string& name, float value) {
    // A change of 0 is not stored, so unchanged properties never pop. Going from 205 to 226 stores
    // 21.
    if (const int change = engine::CeilToInt(value - prevValue.Get(name)))
        valueChangeDic.Set(name, static_cast<float>(change));
    prevValue.Set(name, value);
}

void StrengthenWindow::ShowChangeValue() {
    if (valueChangeDic.empty()) return;
    // Taken by value, because the next line removes the entry from the map.
    const auto [name, change] = *valueChangeDic.begin();
    valueChangeDic.Remove(name);

    Node& pop = AddRow(*this, "SmallTip");
    // A loss brings its own minus sign, so only the gain's format adds one.
    pop.Get<SmallTip>()->labMessage->SetText(change > 0 ? fmt::format("[33ff00]{} +{}[-]", name, change)
                                                        : fmt::format("[ff0000]{} {}[-]", name, change));
    ui::MoveTo(pop, kPopEnd, kPopRiseSeconds);
    After(kPopIntervalSeconds, &StrengthenWindow::ShowChangeValue);
}

}  // namespace nightreap
