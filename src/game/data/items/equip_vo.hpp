#pragma once

#include <array>

#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

namespace engine {
class Texture;
}

namespace nightreap {

constexpr int kMostItemStars = 5;

/// One item as windows and the battle see it: a snapshot of an owned item, joined with its template. Rates are in
/// ten-thousandths.
struct EquipVO {
    static constexpr int kHoleCount = 4;

    /// The template of `basicId`, or none. Its first load also sets the type, subtype, icon, models and textures.
    Shared<GoodsBasic> basic();
    /// Loads the template anew, after `basicId` has changed.
    void loadBasic();
    /// Fills the item from an owned-item record, or from the inventory's record of `id`.
    void initProperties(Shared<GoodsInfo> goods = nullptr);

    std::string getModelId(int forSex) const;
    std::string getTexture(int forSex) const;
    Shared<engine::Texture> goodsIcon();
    std::string NameString();
    std::string QualityString() const;
    std::string stateStr() const { return state == 1 ? "装备中" : "未装备"; }
    /// The experience bound of the item's level.
    int maxExp();
    /// A stat by its key; 0 for an unknown one.
    int GetPropertyValue(std::string_view key) const;

    /// The member that holds a part of that kind; null for goods that are no part.
    int* SlotOf(int partId);
    /// The tooltip.
    std::string getProperyString();
    /// The display lines of "key|value,key|value".
    static std::string GetPropertyString(std::string_view proStr);

    bool isWeapon() const;
    /// A gun, a part or armour.
    bool isEquip() const;
    bool isDefEquip() const;
    bool isFasion() const;
    bool isPart() const;
    bool isMaterial() const;
    bool isMedicinal() const;
    /// A fight prop or an experience item.
    bool isDaoJu() const;
    bool CanStren() const { return isEquip(); }
    bool CanPolish() const { return isWeapon() || isDefEquip(); }

    int id = 0;  ///< The owned item's id; 0 for a template.
    int basicId = 10000;
    std::string name;
    std::string icon = "10001";
    int type = 4;
    std::string modelId;  ///< One name for both sexes, or two joined by ",".
    std::string texture;
    int sex = 0;
    int hairId = 0;

    int subtype = -1;
    int state = 0;  ///< 1 while equipped.
    int level = 0;
    int exp = 0;
    int quality = 0;
    int attack = 0;
    int hit = 0;
    int weapon_speed = 0;
    int att_distan = 0;
    int baseClip = 0;
    int bullet_num = 0;
    int def = 0;
    int hp = 0;
    int mp = 0;
    int dodge = 0;
    int ten = 0;
    int speed = 0;
    int crit = 0;
    int crit_hurt = 0;
    int exp_per = 0;
    int euip_drop = 0;
    int glod_get = 0;
    int penetration = 0;
    int ant_penetration = 0;
    int motility = 0;
    int skill_cd = 0;
    int CostGoodsNum = 0;
    int skill_effect_anti = 0;
    int skill_effct_delay = 0;
    int skill_tigger = 0;
    int reload_speed = 0;
    int maxHole = 0;
    int stren = 0;
    int polishNum = 0;
    int maxQuality = 0;
    int tjbq_anti = 0;
    int wxcfq_anti = 0;
    int sdq_anti = 0;
    int jjbq_anti = 0;
    int cfq_anti = 0;
    int qjq_anti = 0;
    int star = 0;
    bool isUpStar = false;
    int stren_level = 0;
    int stren_num = 0;  ///< Shown as "+n".
    int tired = 0;
    int energy = 0;
    /// Display lines of the applied and the pending polish.
    std::string polishPro;
    std::string newPolishPro;
    /// The random properties as stored, and their display lines.
    std::string randPro;
    std::string formatRandPro;
    /// The parts in a gun's holes.
    std::array<Shared<GoodsInfo>, kHoleCount> holes;
    int hole_num = 0;  ///< Holes that are open and empty.
    std::vector<Shared<SkillVo>> skillList;
    /// The goods ids of a gun and its parts; 0 for an empty slot.
    int buttstockId = 0;
    int gunBodyId = 0;
    int finderAdapterId = 0;
    int cartridgeId = 0;
    int otherId = 0;
    int mufflerId = 0;
    int guardTimberId = 0;
    int saggingId = 0;
    int location = 0;
    int num = 0;
    bool isBasicInfo = false;  ///< The tooltip shows the template's ranges.
    int skillId = 0;
    Shared<GoodsInfo> _goodsInfo;  ///< The record last read.

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "basicId", basicId);
        field(3, "name", name);
        field(4, "icon", icon);
        field(5, "type", type);
        field(7, "modelId", modelId);
        field(8, "texture", texture);
        field(9, "sex", sex);
        field(10, "hairId", hairId);
    }

private:
    void CopyStats(const GoodsInfo& goods);
    void ReadParts(const GoodsInfo& goods);
    void ReadHoles(const GoodsInfo& goods);
    void CountOpenHoles();
    void AddPlayerSkill(int playerSkillId);

    Shared<GoodsBasic> _basic;
    int _maxexp = 0;
};

}  // namespace nightreap
