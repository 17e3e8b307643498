/*
 * Loads the equipment and progression tables and wraps the player's goods in new `EquipVO` views.
 * `InitData` fills everything once, and the `Reset` methods load single groups of tables again.
 * Views are built in `GetEquipByGoodsInfo`, whichever way the goods were found, while `_equipList`
 * is a working list that `GetEquipList` and `GetWeapoinList` share and change.
 */
#include "game/data/config/equip_manager.hpp"

#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/find_record.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/items/depot_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/local_data_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {

namespace {

// `GetFightDaoJu` answers in this order.
constexpr std::array kFightProps{50095, 50096, 50097};
constexpr int kBlankItemCount = 5;

template <class Root>
void Load(const std::string& name, Root& table) {
    LocalDataManager::Instance().LoadTable(name, table);
}

}  // namespace

void EquipManager::InitData() {
    _equipList.clear();
    // The `Reset` calls here share their table names with later reloads, so a name is changed in
    // one place.
    ResetDeComposeEquipConfig();
    Load("polishProperties", polishPropertiesVOdict);
    Load("palyerlevelexp", playerLevelAndExpDic);
    Load("drop_equip_config", dropEquipConfigVODict);
    Load("drop_equip_pro_value", dropEquipProValueVODict);
    Load("equipUpgrade", _dictLvl);
    ResetStrengthConfig();
    Load("EquipTrain", _dictTrain);
    Load("EquipPolish", _dictpolish);
    Load("EquipPolishStar", _dictpolishStar);
    Load("weaponhole", _dictweaponHole);
    Load("weaponpartunload", _dictweaponUnloadCost);
    Load("uppowerandlevel", _dictUpPowerAndLevelVO);
    Load("maxattribute", _dictMaxAttributeVO);
    Load("weaponandexp", _dictWeaponAndExpVO);
    ResetMaterialComposeConfig();
    Load("materialComposeList", _dictMaterialComposeListVO);
    ResetEquiStarConfig();
    Load("EquipUpStarPro", _dictEquipUpStarProVO);
    Load("PlayerLevelAndExp", _dictPlayerLevelVO);
    Load("vip", _dictVIPVO);
    qualityNameList = engine::Split(TextOf("QUALITY_NAME"), ',');
}

// `InitData` loads these two tables with its own lines, so a change of table name belongs there
// too.
void EquipManager::ResetEquipPolishConfig() {
    Load("EquipPolishStar", _dictpolishStar);
    Load("EquipPolish", _dictpolish);
}

void EquipManager::ResetStrengthConfig() {
    Load("equipStrength", _dictStrengthVO);
    Load("equipStrengthStar", _dictStrgStar);
}

void EquipManager::ResetMaterialComposeConfig() { Load("materialcompose", _dictMaterialComposeVO); }

void EquipManager::ResetDeComposeEquipConfig() { Load("deComposeequip", deComposeEquipVOdict); }

void EquipManager::ResetEquiStarConfig() { Load("EquipAndStar", _dictEquiStarVO); }

int EquipManager::GetWeaponUnloadCost(int star) const {
    const Shared<WeaponPartUnloadVO> row = _dictweaponUnloadCost.Get(star);
    return row ? row->gold : 0;
}

Shared<EquipLevelVO> EquipManager::GetLevelVO(int subType, int level) const {
    return FindRecord(GetLevelVOList(subType), &EquipLevelVO::id, level);
}

std::string EquipManager::GetQualityName(int quality) const {
    if (qualityNameList.empty()) return {};
    // Qualities count from 1 and the list from 0. With five names, quality 0 is clamped to 1 and
    // takes index 0, and quality 9 is clamped to 5 and takes index 4. The empty list is ruled out
    // above because the clamp needs an upper bound of at least 1.
    return qualityNameList[std::clamp(quality, 1, static_cast<int>(qualityNameList.size())) - 1];
}

Shared<EquipVO> EquipManager::GetEquipById(int id) const {
    return GetEquipByGoodsInfo(GoodsListManage::Instance().getGoodsInfo(id));
}

Shared<EquipVO> EquipManager::GetEquipByGoodsInfo(const Shared<GoodsInfo>& goodsInfo) const {
    if (!goodsInfo) return nullptr;
    auto item = Make<EquipVO>();
    item->basicId = goodsInfo->goods_id;
    // Without a template the name keeps its default, and the properties are still set.
    if (const Shared<GoodsBasic> basic = item->basic()) item->name = basic->goods_name;
    item->initProperties(goodsInfo);
    return item;
}

RecordList<EquipVO> EquipManager::GetFightDaoJu() const {
    const GoodsListManage& inventory = GoodsListManage::Instance();
    RecordList<EquipVO> props;
    for (const int goodsId : kFightProps) {
        const Shared<GoodsInfo> owned = inventory.getOneTypeGoods(goodsId);
        // A prop the player does not own gets goods made from its type id, so the list keeps one
        // entry for each prop.
        props.push_back(GetEquipByGoodsInfo(owned ? owned : inventory.MakeGoodsInfoByTypeId(goodsId)));
    }
    return props;
}

Shared<EquipVO> EquipManager::GetMainWeapon() const {
    return GetEquipByGoodsInfo(GoodsListManage::Instance().GetMainWeapon());
}

RecordList<EquipVO> EquipManager::GetEquipList() {
    // The blanks are added to the shared list itself and stay there: after `InitData`, the first
    // call answers 5 items and the second 10.
    for (int i = 0; i < kBlankItemCount; ++i) _equipList.push_back(Make<EquipVO>());
    return _equipList;
}

// Replaces the working list, so blanks added earlier are gone and a following `GetEquipList` puts
// five behind the weapons.
RecordList<EquipVO> EquipManager::GetWeapoinList() { return _equipList = DepotManager::Instance().GetWeapoinList(); }

int EquipManager::weaponType() const {
    const auto gun = GoodsListManage::Instance().getBasicGood(RoleManager::Instance().roleBaseInfo()->gunBodyId);
    // Falls back to the first weapon subtype, which `isweapon` accepts.
    return gun ? gun->subtype : GoodsType::SUB_TYPE_100;
}

// A range check, inclusive at both ends; a weapon subtype numbered outside it would not count.
bool EquipManager::isweapon(int type) { return type >= GoodsType::SUB_TYPE_100 && type <= GoodsType::SUB_TYPE_105; }

bool EquipManager::isEquip(int type) {
    return type == GoodsType::TYPE_1 || type == GoodsType::TYPE_5 || GoodsType::IsArmour(type);
}

}  // namespace nightreap
