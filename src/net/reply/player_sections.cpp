/*
 * Builds player, goods and skill records from the sections of a server reply. `ReadPlayerInfo` and
 * `ReadUserInfo` both start from `ReadPlayer` and add what is theirs: energy and progress for the
 * one, an id, goods and skills for the other. Numbers come through `Int`, `Masked` or `Rate`, and
 * a key must keep its reader, because the same key can be a fraction on a player and
 * ten-thousandths on an item. Weapon parts and another player's goods and skills are matched
 * against `GoodsListManage` and `SkillManager`, and an entry without a match is left out.
 */
#include "net/reply/player_sections.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/records/social_records.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/skill_manager.hpp"
#include "net/base_command.hpp"

namespace nightreap {

namespace {

// One past the longest wait: `ReadPlayerInfo` gives the reader 0 and 499 as its bounds.
constexpr int kEnergyTimeLimit = 500;

/// The bonuses that players, their attribute records and items all carry: fractions for the first two, and
/// ten-thousandths for items.
template <class Record, class Read>
void ReadBonuses(Record& to, Read read) {
    // The caller's `read` sets the scale for the whole list, so what is 0.25 on a player is 2500
    // on an item.
    to.penetration = read("penetration");
    to.exp_get = read("exp_get");
    to.euip_drop = read("euip_drop");
    to.glod_get = read("glod_get");
    to.skill_cd = read("skill_cd");
    to.skill_effct_delay = read("skill_effct_delay");
    to.skill_tigger = read("skill_tigger");
    to.skill_effect_anti = read("skill_effect_anti");
    to.tjbq_anti = read("tjbq_anti");
    to.wxcfq_anti = read("wxcfq_anti");
    to.sdq_anti = read("sdq_anti");
    to.jjbq_anti = read("jjbq_anti");
    to.cfq_anti = read("cfq_anti");
    to.qjq_anti = read("qjq_anti");
}

template <class Record>
void ReadRatings(const ReplyObject& from, Record& to) {
    to.hit = from.Masked("hit");
    to.dodge = from.Masked("dodge");
    to.ten = from.Masked("ten");
    to.speed = from.Masked("speed");
    to.reload_speed = from.Masked("reload_speed");
}

/// The values that only the player record keeps behind setters.
template <class Record>
void ReadCombatValues(const ReplyObject& from, Record& to) {
    // `PlayerBaseVo` does not go through here; `ReadPlayer` reads the same keys into its setters,
    // so a key added here is wanted there too.
    to.hp = from.Masked("hp");
    to.def = from.Masked("def");
    to.crit = from.Masked("crit");
    to.attack = from.Masked("attack");
    to.att_distan = from.Masked("att_distan");
    to.bullet_num = from.Masked("bullet_num");
}

void ReadStats(const ReplyObject& from, PlayerStats& to) {
    ReadRatings(from, to);
    ReadBonuses(to, [&](std::string_view key) { return from.Rate(key); });
    to.SetWeaponSpeed(static_cast<float>(from.Masked("weapon_speed")));
}

/// The ids of a weapon's parts, joined with "|".
std::vector<int> PartIds(const engine::Json& value) {
    std::vector<int> ids;
    for (const std::string& piece : engine::Split(BaseCommand::ReadString(value), '|')) {
        // Empty pieces are skipped, so "12||15" gives 12 and 15.
        if (!piece.empty()) ids.push_back(engine::ParseInt(piece));
    }
    return ids;
}

void ReadWeapon(const ReplyObject& from, PlayerBaseVo& player) {
    player.gunBodyId = from.Int("gunbody");
    for (const int id : from.Value("parts", PartIds)) {
        // The slot comes from the part's own template, not from its place in the list; of two
        // parts with one subtype the later wins. An id without a template fills no slot.
        const auto part = GoodsListManage::Instance().getBasicGood(id);
        if (!part) continue;
        switch (part->subtype) {
            case GoodsType::SUB_TYPE_0: player.buttstockId = id; break;
            case GoodsType::SUB_TYPE_1: player.finderAdapterId = id; break;
            case GoodsType::SUB_TYPE_2: player.saggingId = id; break;
            case GoodsType::SUB_TYPE_3: player.cartridgeId = id; break;
            case GoodsType::SUB_TYPE_4: player.mufflerId = id; break;
            case GoodsType::SUB_TYPE_5: player.guardTimberId = id; break;
            default: break;
        }
    }
}

void ReadAttributes(const ReplyObject& from, PlayerAttributeVo& to) {
    ReadStats(from, to);
    ReadCombatValues(from, to);
    // Kept out of `ReadCombatValues` because the scale differs: a rate here, a plain masked value
    // in `ReadGoods`.
    to.crit_hurt = from.Rate("crit_hurt");
}

/// What the main player's record and another player's have in common.
Shared<PlayerBaseVo> ReadPlayer(const ReplyObject& from) {
    auto player = Make<PlayerBaseVo>();
    player->name = from.Text("nickname");
    player->sex = from.Int("sex");
    player->career = from.Int("career");
    player->level = from.Masked("level");
    player->exp = from.Masked("exp");
    player->maxExp = from.Int("exp_lim");
    player->gold = from.Masked("gold");
    player->cash = from.Masked("cash");
    player->love = from.Masked("love");
    player->honour = from.Masked("honour");
    player->tried = from.Int("tried");
    player->arena_score = from.Int("arena_score");
    player->arena_rank = from.Int("arena_rank");
    player->vipLevel = from.Int("vip");
    player->SetCloth(from.Int("cloth"));

    ReadStats(from, *player);
    player->SetDef(from.Masked("def"));
    player->SetCrit(from.Masked("crit"));
    player->SetAttack(from.Masked("attack"));
    player->SetAttDistan(from.Masked("att_distan"));
    player->SetBulletNum(from.Masked("bullet_num"));
    player->SetCritHurt(from.Rate("crit_hurt"));
    ReadWeapon(from.Object("weapon"), *player);

    // Has to come before the health below, which adds the bonus read here. Without the section,
    // `attributeVo` stays as `Make` left it.
    if (from.Has("addtion_attribute")) ReadAttributes(from.Object("addtion_attribute"), *player->attributeVo);
    // Health 100 with a bonus of 20 gives 120, which becomes the maximum too, so the player starts
    // at full health. `WrapAdd` lets a sum past the integer range wrap around.
    player->SetHp(engine::WrapAdd(from.Masked("hp"), player->attributeVo->hp));
    player->SetMaxHp(player->hp());
    return player;
}

bool IsOfAnotherType(int goodsId, int type) {
    // An id without a template answers false, so `ReadUserInfo` clears an id only when its goods
    // are known and of the wrong type.
    const auto goods = GoodsListManage::Instance().getBasicGood(goodsId);
    return goods && goods->type != type;
}

}  // namespace

Shared<PlayerBaseVo> ReadPlayerInfo(const ReplyObject& section) {
    // The reads below, and those inside `ReadPlayer`, go through this view; `ReadUserInfo` takes
    // its section as it comes.
    const ReplyObject from = section.WithOwnOffset();
    auto player = ReadPlayer(from);
    player->cell_num = from.Int("cell_num");
    player->ant_penetration = from.Rate("ant_penetration");
    player->energy = from.Masked("energy");
    player->max_energy = from.Int("max_energy");
    player->energy_time = from.IntWithin("energy_time", 0, kEnergyTimeLimit - 1);
    // The wait was counted on the server's whole second, so the countdown starts there.
    player->energyTimeBegin = TimerUtils::ServerSecond() * 1000;
    player->arena_max_num = from.Int("arena_max_num");
    player->newstep = from.Int("newstep");
    player->xslb = from.OptionalInt("xslb");
    return player;
}

Shared<PlayerBaseVo> ReadUserInfo(const ReplyObject& section) {
    auto player = ReadPlayer(section);
    player->id = section.Int("id");
    // A figure is built from these, and the gun's kind decides how it fights.
    if (IsOfAnotherType(player->gunBodyId, GoodsType::TYPE_1)) player->gunBodyId = 0;
    if (IsOfAnotherType(player->Cloth(), GoodsType::TYPE_5)) player->SetCloth(0);
    for (const auto& item : section.List("goods", ReadGoods)) {
        // Goods that cannot be filled from a template are dropped, so the list can be shorter than
        // the one sent.
        if (GoodsListManage::Instance().FillFromTemplate(*item)) player->goodsList.push_back(item);
    }
    for (const auto& reported : section.List("skills", ReadSkill)) {
        // The reply gives the level and status; the rest of the skill comes from `SkillManager`,
        // and a type id that it does not find is skipped.
        const auto skill = SkillManager::Instance().GetSkillVOByTypeId(reported->Id);
        if (!skill) continue;
        skill->level = reported->level;
        skill->status = reported->status;
        player->skillList.push_back(skill);
    }
    return player;
}

// Takes over what the reply says and looks up no template; `ReadUserInfo` does that afterwards
// with `FillFromTemplate`.
GoodsInfo ReadGoods(const ReplyObject& element) {
    const ReplyObject from = element.WithOwnOffset();
    GoodsInfo item;
    item.id = from.Int("id");
    item.goods_id = from.Int("goods_id");
    // Its template gives the name; this one names the goods that the game no longer has.
    item.name = from.OptionalText("goods_name");
    item.type = from.Int("type");
    item.subtype = from.Int("subtype");
    item.location = from.Int("location");
    item.num = from.Masked("num");

    ReadRatings(from, item);
    ReadCombatValues(from, item);
    ReadBonuses(item, [&](std::string_view key) { return from.Masked(key); });
    item.weapon_speed = from.Masked("weapon_speed");
    item.ant_penetration = from.Masked("ant_penetration");
    item.crit_hurt = from.Masked("crit_hurt");
    item.mp = from.Int("mp");
    item.energy = from.Int("energy");
    item.motility = from.Int("motility");
    item.tired = from.Int("tired");
    item.skillId = from.Int("skillId");

    item.level = from.Int("level");
    item.exp = from.Int("exp");
    item.max_exp = from.Int("max_exp");
    item.star = from.Int("star");
    item.isUpStar = from.Int("isUpStar");
    item.quality = from.Int("quality");
    item.stren_num = from.Masked("stren_num");
    item.polish_num = from.Int("polish_num");

    item.parts = from.Text("parts");
    item.holes = from.Text("holes");
    item.polishPro = from.Text("polish_pro");
    item.newPolishPro = from.Text("new_polish_pro");
    item.randPro = from.Text("randpro");
    return item;
}

SkillVo ReadSkill(const ReplyObject& element) {
    SkillVo skill;
    // Becomes the type id by which `ReadUserInfo` looks the skill up.
    skill.Id = element.Int("skill_id");
    skill.level = element.Int("level");
    skill.status = element.Int("status");
    return skill;
}

// The caller names the keys of the id and the score, so lists that differ in these two can share
// the reader; the other keys are fixed. `sex` is not read here, and `ReadPortrayedPlayer` fills it
// in.
FriendVO ReadListedPlayer(const ReplyObject& element, std::string_view idKey, std::string_view scoreKey) {
    return {.player_id = element.Int(idKey),
            .vipLevel = element.Int("vip"),
            .nickname = element.Text("nickname"),
            .level = element.Int("level"),
            .arena_score = element.Int(scoreKey)};
}

FriendVO ReadPortrayedPlayer(const ReplyObject& element, std::string_view idKey, std::string_view scoreKey) {
    FriendVO player = ReadListedPlayer(element, idKey, scoreKey);
    player.sex = element.Int("sex");
    return player;
}

}  // namespace nightreap
