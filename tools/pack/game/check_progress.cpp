/*
 * Checks what carries a player forward: levels, features, coefficients, the new player's start,
 * tasks, gifts, draws and the shop. `CheckProgress` handles the first three itself and leaves the
 * rest to `CheckNewPlayer` and `CheckEconomy`. Two kinds of check alternate: a walk through the
 * rows that a table has, and a lookup of fixed keys that it must have, since a walk cannot notice
 * an absent row.
 */
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "pack/game/checks.hpp"

namespace pack {
namespace {

// The levels from 1 to this one must all have a row, and so must the features from 1 to the count
// below.
constexpr int kTopLevel = 100;
constexpr int kFeatureCount = 18;
constexpr int kDailyTask = 1;
// Goods that at least one shop offer must sell.
constexpr std::array kOffersTheCodeNames{10000, 50095, 50096, 50097, 50098};
constexpr std::array kCoefficients{"combat",    "combat2", "killTime", "mstbjAct",
                                   "skillCfct", "score1",  "score2",   "score3"};

/// How many numbers follow each condition that the local server advances.
const OrderedMap<std::string, size_t> kConditions{
    {"guanka", 1},       {"qianghua", 1},         {"chouka", 1},          {"shilianchou", 1},
    {"damo", 1},         {"damopinzhi", 1},       {"zhuangbeifenjie", 1}, {"hecheng", 1},
    {"jineng", 1},       {"shangchenggoumai", 1}, {"rongyuduihuan", 1},   {"wanmeitongguan", 1},
    {"jinengdengji", 2}, {"wanchengquyu", 2},     {"qianghuadengji", 3},  {"goods", 5},
};

void CheckTask(Checker& check, const TaskVO& task) {
    // A `beforetask` of 0 means that the task waits for no other.
    if (task.beforetask != 0) check.Find(check.game.tasks, task.beforetask, "task");
    check.Expect(task.type != kDailyTask || task.beforetask == 0, "a daily task cannot wait for another");

    const auto condition = engine::Split(task.condition, '|');
    const size_t numbers = check.Find(kConditions, condition[0], "condition");
    // An unknown condition comes back as 0 and skips this test, so it is not reported twice. The
    // name takes a field too: "goods" has five numbers and so needs six fields.
    check.Expect(numbers == 0 || condition.size() == numbers + 1, "the condition has the wrong number of fields");

    for (const std::string& part : engine::Split(task.award, ',')) {
        // Only the first bar splits, so "goods|10000|1|2" gives the kind "goods" and the fields
        // "10000|1|2". An award with no bar gets empty fields.
        const size_t bar = part.find('|');
        const std::string kind = part.substr(0, bar);
        const std::string fields = bar == std::string::npos ? "" : part.substr(bar + 1);
        if (kind == "goods") {
            check.Gifts(fields, 3, 3);
        } else {
            // These three take exactly one number, as in "gold|500".
            check.Expect((kind == "gold" || kind == "cash" || kind == "exp") && check.Numbers(fields, '|').size() == 1,
                         fmt::format("\"{}\" is no award", part));
        }
    }
}

void CheckDraw(Checker& check, const BetGoodsConfigVo& draw) {
    check.Weights(draw.star, draw.starpro);
    for (const auto& [id, prize] : draw.goodsList) {
        // Named so that it lives to the end of the pass, which keeps every check of this prize
        // inside its scope.
        const Checker::Inside inside(check, prize.Get());
        const Shared<GoodsBasic> goods = check.Goods(id);
        // Goods that were not found have no type to test, so they pass here.
        check.Expect(!goods || goods->type == GoodsType::TYPE_1 || goods->type == GoodsType::TYPE_3,
                     "a draw reveals only guns and parts");
        // A lone id counts as a list of one, so the prize's probability goes through the same
        // check as any weighted list.
        check.Weights(std::to_string(id), prize->probability);
        // An empty `skill` means that the prize has none, and `skillpro` is then not looked at.
        if (!prize->skill.empty()) check.SkillChoice(prize->skill, prize->skillpro);
    }
}

void CheckEconomy(Checker& check) {
    const GameContent& game = check.game;
    check.Each("task", game.tasks, [&](const TaskVO& task) { CheckTask(check, task); });
    check.Each("dialycheck", game.checkIn, [&](const BasicDialyCheckVO& day) { check.Gifts(day.goods, 2, 2); });
    check.Each("libao", game.giftPacks, [&](const LiBaoVO& pack) { check.Gifts(pack.goods, 2, 3); });
    for (const int id : {1, 2, 3, 4}) check.Find(game.giftPacks, id, "gift pack");
    check.Each("betGoods", game.draws, [&](const BetGoodsConfigVo& draw) { CheckDraw(check, draw); });
    for (const int kind : {0, 1, 2}) check.Find(game.draws, kind, "draw");

    std::set<int> sold;
    check.Each("shop", game.shop, [&](const ShopGoodsVo& offer) {
        const Shared<GoodsBasic> goods = check.Goods(offer.goods_id);
        check.Expect(!goods || goods->type != GoodsType::TYPE_5, "no bag tab lists an outfit");
        // One price above 0 in any of the three fields is enough.
        check.Expect(offer.gold > 0 || offer.honour > 0 || offer.price > 0, "an offer needs a price");
        sold.insert(offer.goods_id);
    });
    // This must follow the walk above, which fills `sold`.
    for (const int id : kOffersTheCodeNames) check.Expect(sold.contains(id), fmt::format("nothing sells goods {}", id));
}

void CheckNewPlayer(Checker& check) {
    const GameContent& game = check.game;
    check.Each("roleCareer", game.careers, [&](const CareerVO& career) {
        check.Expect(career.energy_time > 0 && !career.goods.empty(), "a career needs an energy_time and goods");
        check.Gifts(career.goods, 1, 2);
    });
    check.Find(game.careers, 1, "career");

    check.At("roleBorn");
    for (const Shared<RoleVO>& role : game.roles.roles) {
        // The rest of the pass reads both pointers, so a role that lacks either is skipped.
        if (!check.Expect(role->bodyUp && role->weapon, "a role needs clothes and a weapon")) continue;
        check.Goods(role->bodyUp->basicId);
        check.Goods(role->weapon->basicId);
    }

    check.Each("newstep", game.guide, [&](const NewStepVO& step) {
        // A step with a message may leave out both the target and the click size. One without a
        // message needs both.
        check.Expect(!step.message.empty() || (!step.keyObject.empty() && !step.clickszie.empty()),
                     "a step with no message needs a target and a click size");
    });
    // The guide's keys are text, not numbers.
    for (const char* key : {"1", "2", "8", "50", "61"}) check.Find(game.guide, key, "step");
}

}  // namespace

void CheckProgress(Checker& check) {
    const GameContent& game = check.game;
    check.Each("palyerlevelexp", game.levels, [&](const MPlayerLevelAndExp& row) {
        // The smallest of the six is above 0 only if all are, so one finding covers the whole row
        // and its message has to list every field.
        check.Expect(std::min({row.exp, row.speed, row.weapon_speed, row.hit, row.att_distan, row.bullet_num}) > 0,
                     "exp, speed, weapon_speed, hit, att_distan and bullet_num must be above 0");
    });
    for (int level = 1; level <= kTopLevel; ++level) check.Find(game.levels, level, "level");

    check.Each("functionlock", game.features, [&](const FuncitonLockVO& feature) {
        check.Expect(feature.showeffect == 0, "any other showeffect than 0 holds up every later feature");
    });
    for (int id = 1; id <= kFeatureCount; ++id) check.Find(game.features, id, "feature");

    check.At("zombiecoefficient");
    for (const char* key : kCoefficients) check.Find(game.coefficients, key, "coefficient");
    // The order of the two is compared only when both values are there to read. The loop above has
    // already looked each of them up.
    if (check.HoldsWhole(game.coefficients, "combat") && check.HoldsWhole(game.coefficients, "combat2")) {
        check.Expect(game.coefficients.Get("combat") <= game.coefficients.Get("combat2"),
                     "combat must not exceed combat2");
    }

    CheckNewPlayer(check);
    CheckEconomy(check);
}

}  // namespace pack
