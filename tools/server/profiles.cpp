/*
 * Builds and updates the profiles by which players see each other. MadeUpProfile invents a whole
 * one, while TakeSnapshots copies a client's own state into an existing one, taking the mask off
 * its numbers on the way. Both pass goods through PublicGoods, which fills in what a row lacks.
 * Records are filled with defaults first and overlaid afterwards, so the order of those calls
 * decides which value stays.
 */
#include "server/profiles.hpp"

#include "engine/text/numbers.hpp"
#include "localserver/config.hpp"

namespace server {
namespace {

constexpr int kRifle = 40000;
constexpr const char* kRifleParts = "43001|43301";

/// What players, their bonuses and items all have. Clients mask them all.
constexpr const auto& kStats = nightreap::localserver::BASE_FIELD;
constexpr const char* kMaskedProgress[] = {"gold", "cash", "level", "exp", "love", "honour"};
// These arrive without a mask, so they are taken with an offset of 0.
constexpr const char* kPlainNumbers[] = {"sex", "career", "exp_lim", "tried", "cloth", "vip"};
constexpr const char* kGoodsNumbers[] = {
    "id",      "goods_id", "type",      "subtype",    "location", "num",     "mp",       "level", "star",   "isUpStar",
    "quality", "energy",   "stren_num", "polish_num", "exp",      "max_exp", "motility", "tired", "skillId"};
constexpr const char* kGoodsTexts[] = {"parts", "holes", "polish_pro", "new_polish_pro", "randpro"};

void Fill(const Json& record, const auto& keys, const Json& value) {
    for (const std::string_view key : keys) record.Set(key, value);
}

void Overlay(const Json& record, const Json& members) {
    for (const auto& [key, value] : members.Members()) record.Set(key, value);
}

// A masked number is the true one plus the offset: 1250 with an offset of 1000 is stored as 250.
// The subtraction wraps, since a masked value may have passed the end of the int range. Keys that
// the source lacks leave the record as it was.
void TakeNumbers(const Json& record, const Json& from, const auto& keys, int offset) {
    for (const std::string_view key : keys) {
        if (from.Has(key)) record.Set(key, engine::WrapSubtract(from[key].ToInt(), offset));
    }
}

Json BlankStats() {
    const Json stats = Json::Object();
    Fill(stats, kStats, 0);
    return stats;
}

/// A client sends the empty text for what it does not have yet.
Json ParseSnapshot(std::string_view text) { return text.empty() ? Json() : Json::Parse(text, "A snapshot"); }

}  // namespace

Json MadeUpProfile(const std::string& nickname, int sex, int level) {
    const Json rifle = Json::Object({{"id", 1},
                                     {"goods_id", kRifle},
                                     {"location", 1},
                                     {"num", 1},
                                     {"level", 1},
                                     {"star", 1},
                                     {"quality", 1},
                                     {"attack", 24},
                                     {"weapon_speed", 330},
                                     {"att_distan", 12},
                                     {"bullet_num", 28},
                                     {"parts", kRifleParts}});
    // The zeros go in first so that the record has every key; the overlay then replaces those that
    // matter for a fight.
    const Json profile = BlankStats();
    Fill(profile, kMaskedProgress, 0);
    Fill(profile, kPlainNumbers, 0);
    Overlay(profile, Json::Object({{"nickname", nickname},
                                   {"sex", sex},
                                   {"career", 1},
                                   {"level", level},
                                   {"exp_lim", 100 * level},
                                   {"hp", 360 + 40 * level},
                                   {"attack", 30 + 3 * level},
                                   {"def", 3 + level},
                                   {"hit", 210 + 10 * level},
                                   {"dodge", 9 + level},
                                   {"crit", 24 + 2 * level},
                                   {"ten", 18 + 2 * level},
                                   {"crit_hurt", 15000},
                                   {"speed", 6},
                                   {"weapon_speed", 360},
                                   {"att_distan", 13},
                                   {"bullet_num", 30},
                                   {"weapon", Json::Object({{"gunbody", kRifle}, {"parts", kRifleParts}})},
                                   {"goods", Json::Array({PublicGoods(rifle)})}}));
    return profile;
}

void TakeSnapshots(const Json& profile, std::string_view player, std::string_view worn, std::string_view bonuses) {
    const Json record = ParseSnapshot(player);
    // Without a player record there is no offset to unmask with, so the worn items and bonuses are
    // ignored too and the profile stays as it is.
    if (!record.IsObject()) return;
    const int offset = record.Get("randnum").ToInt();
    TakeNumbers(profile, record, kStats, offset);
    TakeNumbers(profile, record, kMaskedProgress, offset);
    TakeNumbers(profile, record, kPlainNumbers, 0);
    if (record.Has("nickname")) profile.Set("nickname", record["nickname"].ToText());

    // A player with no gun keeps the last one, because an opponent must be able to fight.
    const Json weapon = record.Get("weapon");
    if (weapon.Has("gunbody") && weapon["gunbody"].ToInt() != 0) {
        profile.Set("weapon", Json::Object({{"gunbody", weapon["gunbody"]}, {"parts", weapon.Get("parts", "")}}));
    }

    // Built from zeros each time, so a bonus that has ended does not linger. The bonuses share the
    // offset of the player's record.
    const Json attributes = BlankStats();
    TakeNumbers(attributes, ParseSnapshot(bonuses), kStats, offset);
    profile.Set("addtion_attribute", attributes);

    const Json goods = Json::Array();
    // Unlike the player's numbers, those of an item stay masked, because each row travels with its
    // own offset.
    for (const Json& row : ParseSnapshot(worn).Items()) goods.Add(PublicGoods(row));
    profile.Set("goods", goods);
}

Json PublicGoods(const Json& row) {
    // A row keeps its own "randnum", so a masked number that it lacks is that offset.
    const Json goods = Json::Object();
    // A row with a "randnum" of 700 and no "crit" gets 700, which a client unmasks to 0. The
    // numbers filled in below are not masked, so theirs is a plain 0.
    Fill(goods, kStats, row.Get("randnum", 0));
    Fill(goods, kGoodsNumbers, 0);
    Fill(goods, kGoodsTexts, "");
    Overlay(goods, row);
    // Set after the overlay, which would otherwise bring the owner's holes back.
    goods.Set("holes", "");
    return goods;
}

}  // namespace server
