#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/fwd.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/records/material_records.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// Owns the tables of equipment and progression, and builds item views of the player's goods. A look-up gives none
/// for an absent key; `TableKey` makes the text keys.
class EquipManager : public engine::Single<EquipManager> {
public:
    static constexpr int MAX_STRAN_LEVEL = 100;

    /// Needs the texts loaded first, for the quality names.
    void InitData();
    void ResetEquipPolishConfig();
    void ResetStrengthConfig();
    void ResetMaterialComposeConfig();
    void ResetDeComposeEquipConfig();
    void ResetEquiStarConfig();

    /// By goods id and star.
    Shared<EquiStarVO> GetEquiStarVO(const std::string& key) const { return _dictEquiStarVO.Get(key); }
    /// By hole, from 1.
    Shared<EquipHoleVO> GetEquipHoleVO(int holeNum) const { return _dictweaponHole.Get(holeNum); }
    /// The gold it costs to take off a part of that star; 0 when the table has no price.
    int GetWeaponUnloadCost(int star) const;
    /// By type, subtype and strengthening level.
    Shared<StrengthVO> GetStrengthVO(const std::string& key) const { return _dictStrengthVO.Get(key); }
    Shared<StrengthStarVO> GetStrengthStarVO(const std::string& key) const { return _dictStrgStar.Get(key); }
    Shared<EquipTrainVO> GetTrainVO(const std::string& key) const { return _dictTrain.Get(key); }
    /// By type and quality.
    Shared<EquipPolishVO> GetEquipPolish(const std::string& key) const { return _dictpolish.Get(key); }
    /// By type, quality and property.
    Shared<EquipPolishPropertiesVO> GetEquipPolishPropertiesVO(const std::string& key) const {
        return polishPropertiesVOdict.Get(key);
    }
    /// These three by type and star.
    Shared<EquipPolishStarVO> GetEquipPolishStar(const std::string& key) const { return _dictpolishStar.Get(key); }
    Shared<DropEquipConfigVO> GetDropEquipConfigVO(const std::string& key) const {
        return dropEquipConfigVODict.Get(key);
    }
    Shared<EquipUpStarProVO> GetEquipUpStarProVO(const std::string& key) const {
        return _dictEquipUpStarProVO.Get(key);
    }
    /// By type, star and property.
    Shared<DropEquipProValueVO> GetDropEquipProValueVO(const std::string& key) const {
        return dropEquipProValueVODict.Get(key);
    }
    /// By type, subtype and star.
    Shared<DeComposeEquipVO> GetDeComposeEquipVO(const std::string& key) const { return deComposeEquipVOdict.Get(key); }
    Shared<MaterialComposeVO> GetMaterialComposeVO(int goods_id) const { return _dictMaterialComposeVO.Get(goods_id); }
    RecordList<nightreap::MaterialComposeListVO> MaterialComposeListVO() const { return _dictMaterialComposeListVO; }
    Shared<WeaponAndExpVO> GetWeaponAndExpVO(int level) const { return _dictWeaponAndExpVO.Get(level); }
    RecordList<EquipLevelVO> GetLevelVOList(int subType) const { return _dictLvl.Get(subType); }
    Shared<EquipLevelVO> GetLevelVO(int subType, int level) const;
    Shared<UpPowerAndLevelVO> GetUpPowerAndLevelVO(int level) const { return _dictUpPowerAndLevelVO.Get(level); }
    Shared<MaxAttributeVO> GetMaxAttributeVO(int level) const { return _dictMaxAttributeVO.Get(level); }
    Shared<PlayerLevelVO> GetPlayerLevelVO(int level) const { return _dictPlayerLevelVO.Get(level); }
    Shared<MPlayerLevelAndExp> GetMPlayerLevelAndExp(int level) const { return playerLevelAndExpDic.Get(level); }
    Shared<VIPVO> GetVIPVO(int level) const { return _dictVIPVO.Get(level); }

    /// Qualities outside the list take its first or last name.
    std::string GetQualityName(int quality) const;

    /// A new view of the owned item with that id, or none.
    Shared<EquipVO> GetEquipById(int id) const;
    /// A new view of that item; none for none.
    Shared<EquipVO> GetEquipByGoodsInfo(const Shared<GoodsInfo>& goodsInfo) const;
    /// The three fight props, owned or not.
    RecordList<EquipVO> GetFightDaoJu() const;
    Shared<EquipVO> GetMainWeapon() const;
    /// The working list, five blank items longer than before.
    RecordList<EquipVO> GetEquipList();
    /// The working list, refilled with the inventory's weapon list.
    RecordList<EquipVO> GetWeapoinList();
    void AddToEquipList() {}

    /// The kind of the player's gun; 100 when it has no template.
    int weaponType() const;
    static bool isweapon(int type);
    /// Whether items of that type are worn or wielded. Unlike `EquipVO::isEquip`, outfits count and parts do not.
    static bool isEquip(int type);

private:
    std::vector<std::string> qualityNameList;
    RecordList<EquipVO> _equipList;
    OrderedMap<int, RecordList<EquipLevelVO>> _dictLvl;
    TableByKey<StrengthVO> _dictStrengthVO;
    TableByKey<StrengthStarVO> _dictStrgStar;
    TableByKey<EquipTrainVO> _dictTrain;
    TableByKey<EquipPolishVO> _dictpolish;
    TableByKey<EquipPolishStarVO> _dictpolishStar;
    TableById<EquipHoleVO> _dictweaponHole;
    TableById<WeaponPartUnloadVO> _dictweaponUnloadCost;
    TableById<UpPowerAndLevelVO> _dictUpPowerAndLevelVO;
    TableById<MaxAttributeVO> _dictMaxAttributeVO;
    TableById<WeaponAndExpVO> _dictWeaponAndExpVO;
    TableById<MaterialComposeVO> _dictMaterialComposeVO;
    RecordList<nightreap::MaterialComposeListVO> _dictMaterialComposeListVO;
    TableByKey<EquiStarVO> _dictEquiStarVO;
    TableByKey<EquipUpStarProVO> _dictEquipUpStarProVO;
    TableById<PlayerLevelVO> _dictPlayerLevelVO;
    TableById<VIPVO> _dictVIPVO;
    TableByKey<DropEquipConfigVO> dropEquipConfigVODict;
    TableByKey<DropEquipProValueVO> dropEquipProValueVODict;
    TableByKey<EquipPolishPropertiesVO> polishPropertiesVOdict;
    TableByKey<DeComposeEquipVO> deComposeEquipVOdict;
    TableById<MPlayerLevelAndExp> playerLevelAndExpDic;
};

}  // namespace nightreap
