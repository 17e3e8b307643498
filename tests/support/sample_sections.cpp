/*
 * Builds reply records whose numbers come from the position of each key in the lists below, so a
 * test can work out the expected value from the key alone. Numbers fills a record from these
 * lists, SampleValue is the single source of the values, and With adds the text members.
 */
#include "support/sample_sections.hpp"

#include <algorithm>

#include "engine/text/text.hpp"

namespace support {
namespace {

using engine::Json;

constexpr std::string_view kStats =
    "hp attack def hit dodge crit ten speed weapon_speed att_distan penetration ant_penetration bullet_num "
    "reload_speed crit_hurt exp_get euip_drop glod_get skill_cd skill_effct_delay skill_tigger skill_effect_anti "
    "tjbq_anti wxcfq_anti sdq_anti jjbq_anti cfq_anti qjq_anti";
constexpr std::string_view kPlayerMasked = "gold cash level exp energy love honour";
constexpr std::string_view kPlayerPlain =
    "id sex career cell_num exp_lim tried max_energy energy_time arena_score arena_rank arena_max_num newstep vip "
    "xslb cloth";
constexpr std::string_view kGoodsMasked = "num stren_num";
constexpr std::string_view kGoodsPlain =
    "id location type subtype goods_id mp level star isUpStar quality energy polish_num exp max_exp motility tired "
    "skillId";

// The stats and `ownMasked` carry the offset, while `plain` does not. With offset 7 the player's
// "level" is 137, but the goods' "level", a plain key there, stays 130.
Json Numbers(std::string_view ownMasked, std::string_view plain, int offset) {
    const Json record = Json::Object();
    const auto add = [&](std::string_view keys, int mask) {
        for (const std::string& key : engine::Split(keys, ' ')) {
            // SampleAttributes passes empty lists, and an empty key must not become a member.
            if (!key.empty()) record.Set(key, SampleValue(key) + mask);
        }
    };
    add(kStats, offset);
    add(ownMasked, offset);
    add(plain, 0);
    if (offset != 0) record.Set("randnum", offset);
    return record;
}

}  // namespace

// A key's value is 100 plus its place in the joined lists: "hp" is 100, "attack" 101, "gold" 128.
// A key that stands in two lists takes its first place, so it has one value in both records.
int SampleValue(std::string_view key) {
    const auto keys = engine::Split(
        fmt::format("{} {} {} {} {}", kStats, kPlayerMasked, kPlayerPlain, kGoodsMasked, kGoodsPlain), ' ');
    return 100 + static_cast<int>(std::ranges::find(keys, key) - keys.begin());
}

Json With(Json record, std::initializer_list<Json::Member> members) {
    for (const auto& [key, value] : members) record.Set(key, value);
    return record;
}

Json SamplePlayer(int offset) {
    return With(Numbers(kPlayerMasked, kPlayerPlain, offset),
                {{"nickname", " Ash "}, {"weapon", Json::Object({{"gunbody", "40100"}, {"parts", ""}})}});
}

Json SampleAttributes(int offset) { return Numbers({}, {}, offset); }

Json SampleGoods(int offset) {
    return With(
        Numbers(kGoodsMasked, kGoodsPlain, offset),
        {{"parts", "1|2"}, {"holes", "7|8"}, {"polish_pro", "hp|1"}, {"new_polish_pro", "hp|2"}, {"randpro", "hp|3"}});
}

}  // namespace support
