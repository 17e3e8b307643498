/*
 * Turns an owned-item record and its template into one filled item, and answers questions about
 * that item's kind, names and stats. initProperties drives the filling: the stats are copied
 * first, because the later steps read the type, basicId, star and level from them. Guns then get
 * their parts and holes, while other goods get the record's own skill. The template is looked up
 * on first need and then kept, and loading it overwrites the type, subtype, icon, model and
 * texture.
 */
#include "game/data/items/equip_vo.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/constants.hpp"
#include "game/base/kinds.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/skill_manager.hpp"

namespace nightreap {

namespace {

/// The name for that sex in a list of one for both, or one for each.
std::string NameForSex(const std::string& names, int sex) {
    const auto list = engine::Split(names, ',');
    // With "m01,f01" a boy gets "m01" and any other sex value gets "f01". A lone name is tested
    // for because it has no second entry to read.
    return list[sex == SexType::BOY || list.size() == 1 ? 0 : 1];
}

/// The ids of a list, with 0 in the place of each entry that is no number.
std::vector<int> ParseIds(std::string_view text, char separator) {
    // A bad entry keeps its place, so "12|x|7" becomes 12, 0, 7. ReadHoles depends on this, since
    // an entry's position is its hole.
    std::vector<int> ids;
    for (const std::string& entry : engine::Split(text, separator))
        ids.push_back(engine::TryParseInt(entry).value_or(0));
    return ids;
}

}  // namespace

Shared<GoodsBasic> EquipVO::basic() {
    // A failed lookup is not remembered, so the next call tries again.
    if (!_basic) loadBasic();
    return _basic;
}

void EquipVO::loadBasic() {
    _basic = GoodsListManage::Instance().getBasicGood(basicId);
    // For an unknown basicId the item is left without a template, while type, icon and models keep
    // their earlier values.
    if (!_basic) return;
    modelId = _basic->modelId;
    texture = _basic->texture;
    subtype = _basic->subtype;
    type = _basic->type;
    icon = _basic->icon;
}

void EquipVO::initProperties(Shared<GoodsInfo> goods) {
    // Emptied before anything can return, so that filling the item twice does not list a skill
    // twice.
    skillList.clear();
    // Without a record from the caller, id must already be set, as it is the key of this lookup.
    // When nothing is found, all but the skills and the record stays as it was.
    _goodsInfo = goods ? std::move(goods) : GoodsListManage::Instance().getGoodsInfo(id);
    if (!_goodsInfo) return;

    const GoodsInfo& record = *_goodsInfo;
    CopyStats(record);
    // Reads the type that CopyStats has just set. A gun gets its skills from the parts in its
    // holes, anything else from its own skillId.
    if (isWeapon()) {
        ReadParts(record);
        ReadHoles(record);
        // Has to follow ReadHoles, because only holes without a part are counted.
        CountOpenHoles();
    } else {
        AddPlayerSkill(record.skillId);
    }
    polishPro = GetPropertyString(record.polishPro);
    newPolishPro = GetPropertyString(record.newPolishPro);
    randPro = record.randPro;
    formatRandPro = GetPropertyString(record.randPro);
}

void EquipVO::CopyStats(const GoodsInfo& goods) {
    id = goods.id;
    basicId = goods.goods_id;
    type = goods.type;
    subtype = goods.subtype;
    level = goods.level;
    hp = goods.hp;
    def = goods.def;
    hit = goods.hit;
    dodge = goods.dodge;
    ten = goods.ten;
    speed = goods.speed;
    crit = goods.crit;
    attack = goods.attack;
    weapon_speed = goods.weapon_speed;
    att_distan = goods.att_distan;
    penetration = goods.penetration;
    ant_penetration = goods.ant_penetration;
    bullet_num = goods.bullet_num;
    reload_speed = goods.reload_speed;
    crit_hurt = goods.crit_hurt;
    euip_drop = goods.euip_drop;
    glod_get = goods.glod_get;
    skill_cd = goods.skill_cd;
    skill_effct_delay = goods.skill_effct_delay;
    skill_tigger = goods.skill_tigger;
    skill_effect_anti = goods.skill_effect_anti;
    tjbq_anti = goods.tjbq_anti;
    wxcfq_anti = goods.wxcfq_anti;
    sdq_anti = goods.sdq_anti;
    jjbq_anti = goods.jjbq_anti;
    cfq_anti = goods.cfq_anti;
    qjq_anti = goods.qjq_anti;
    quality = goods.quality;
    stren_num = goods.stren_num;
    location = goods.location;
    motility = goods.motility;
    exp = goods.exp;
    tired = goods.tired;
    energy = goods.energy;
    num = goods.num;
    skillId = goods.skillId;
    exp_per = goods.exp_get;
    polishNum = goods.polish_num;
    // A record with 0 stars counts as 1 star. CountOpenHoles uses this value in its table key.
    star = std::max(goods.star, 1);
    stren_level = std::max(goods.stren_level, 1);
    isUpStar = goods.isUpStar == 1;
}

int* EquipVO::SlotOf(int partId) {
    // Id 0 means an empty slot and is not looked up.
    const Shared<GoodsBasic> part = partId != 0 ? GoodsListManage::Instance().getBasicGood(partId) : nullptr;
    // In the order of the parts' subtypes.
    const std::array slots{&buttstockId, &finderAdapterId, &saggingId, &cartridgeId,
                           &mufflerId,   &guardTimberId,   &otherId};
    // The subtype is the index: 3 gives cartridgeId, and 7 or -1 gives null. The pointer leads
    // into this item, so it must not outlive it.
    return part && part->subtype >= 0 && part->subtype < std::ssize(slots) ? slots[part->subtype] : nullptr;
}

void EquipVO::ReadParts(const GoodsInfo& goods) {
    gunBodyId = goods.goods_id;
    buttstockId = finderAdapterId = cartridgeId = mufflerId = guardTimberId = saggingId = 0;
    // The record's parts go in first, so that the template's initial parts can tell which slots
    // are still empty.
    for (const int partId : ParseIds(goods.parts, '|')) {
        if (int* slot = SlotOf(partId)) *slot = partId;
    }
    if (!basic()) return;
    for (const int partId : ParseIds(_basic->initParts, ',')) {
        int* slot = SlotOf(partId);
        // An initial part never displaces one from the record, except in otherId, where the
        // template's part wins. If the record has filled cartridgeId, an initial cartridge is
        // dropped.
        if (slot && (*slot == 0 || slot == &otherId)) *slot = partId;
    }
}

void EquipVO::ReadHoles(const GoodsInfo& goods) {
    std::vector<int> partIds = ParseIds(goods.holes, '|');
    // Brings the list to exactly four entries, so the loop can index it freely: "5|0|8" becomes 5,
    // 0, 8, 0, and a fifth entry would be cut off.
    partIds.resize(kHoleCount);
    for (int hole = 0; hole < kHoleCount; ++hole) {
        // An id of 0 also clears a part left from an earlier fill.
        holes[hole] = partIds[hole] != 0 ? GoodsListManage::Instance().getGoodsInfo(partIds[hole]) : nullptr;
        if (holes[hole]) AddPlayerSkill(holes[hole]->skillId);
    }
}

void EquipVO::CountOpenHoles() {
    const EquipManager& tables = EquipManager::Instance();
    hole_num = 0;
    // The row for this item at its present star says how many holes it may have. Without a row the
    // count stays 0.
    const Shared<EquiStarVO> starRow = tables.GetEquiStarVO(TableKey(basicId, star));
    if (!starRow) return;
    for (int hole = 1; hole <= std::min(starRow->hole, kHoleCount); ++hole) {
        const Shared<EquipHoleVO> holeRow = tables.GetEquipHoleVO(hole);
        // Tables number the holes from 1, the array from 0. Take a level 20 gun whose star row
        // allows 3 holes with required levels 10, 15 and 30, and a part in the first: only the
        // second counts, so hole_num is 1.
        if (!holes[hole - 1] && holeRow && holeRow->level <= level) ++hole_num;
    }
}

void EquipVO::AddPlayerSkill(int playerSkillId) {
    // An id without a skill adds nothing, so the list holds no null entries.
    if (const auto skill = SkillManager::Instance().GetPlayerSkillById(playerSkillId)) skillList.push_back(skill);
}

std::string EquipVO::getModelId(int forSex) const { return NameForSex(modelId, forSex); }

std::string EquipVO::getTexture(int forSex) const { return NameForSex(texture, forSex); }

Shared<engine::Texture> EquipVO::goodsIcon() { return basic() ? _basic->goodsIcon() : nullptr; }

std::string EquipVO::NameString() {
    // Loads anew on purpose of the current basicId, where basic() would keep the old template. The
    // call therefore also resets the type, icon and models.
    loadBasic();
    return _basic ? _basic->goods_name : std::string();
}

std::string EquipVO::QualityString() const { return EquipManager::Instance().GetQualityName(quality); }

int EquipVO::maxExp() {
    // A level without a row returns the bound found last, or 0 if there was none yet.
    if (const auto row = EquipManager::Instance().GetWeaponAndExpVO(level)) _maxexp = row->exp;
    return _maxexp;
}

int EquipVO::GetPropertyValue(std::string_view key) const {
    // The tooltip asks for its rolled stats by these keys. A key missing here reads as 0, and its
    // line then silently disappears.
    const std::pair<std::string_view, int> stats[] = {
        {"hp", hp},
        {"mp", mp},
        {"attack", attack},
        {"def", def},
        {"hit", hit},
        {"dodge", dodge},
        {"crit", crit},
        {"crit_hurt", crit_hurt},
        {"ten", ten},
        {"penetration", penetration},
        {"weapon_speed", weapon_speed},
        {"bullet_num", bullet_num},
    };
    for (const auto& [statKey, value] : stats) {
        if (statKey == key) return value;
    }
    return 0;
}

bool EquipVO::isWeapon() const { return type == GoodsType::TYPE_1; }

bool EquipVO::isEquip() const { return GoodsType::IsEquipment(type); }

bool EquipVO::isDefEquip() const { return GoodsType::IsArmour(type); }

bool EquipVO::isFasion() const { return type == GoodsType::TYPE_5; }

bool EquipVO::isPart() const { return type == GoodsType::TYPE_3; }

bool EquipVO::isMaterial() const {
    return type == GoodsType::TYPE_4 && (subtype == GoodsType::SUB_TYPE_9 ||
                                         (subtype >= GoodsType::SUB_TYPE_11 && subtype <= GoodsType::SUB_TYPE_13));
}

bool EquipVO::isMedicinal() const { return type == GoodsType::TYPE_4 && subtype == GoodsType::SUB_TYPE_8; }

bool EquipVO::isDaoJu() const {
    return type == GoodsType::TYPE_4 && subtype >= GoodsType::SUB_TYPE_14 && subtype <= GoodsType::SUB_TYPE_17;
}

}  // namespace nightreap
