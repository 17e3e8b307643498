/*
 * Pins down how drops are rolled from a table, by loading a small table and scripting the random
 * draws or repeating unscripted ones. LoadTable puts the table in place of the shipped one, Script
 * fixes the coming draws, and IdsOf reduces a result to ids that can be compared.
 */
#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "game/data/drops/drop_table.hpp"
#include "game/data/drops/drop_utils.hpp"
#include "support/tables.hpp"

namespace nightreap {

namespace {

using testing::ElementsAre;

/// Loads a table 1 with those (id, weight) items.
Shared<DropVO> LoadTable(const std::vector<std::pair<int, int>>& items) {
    auto drop = Make<DropVO>(DropVO{.id = 1, .droppro = 40, .basepro = 100});
    for (const auto& [id, weight] : items) drop->items.push_back(Make<ItemVO>(ItemVO{.probability = weight, .id = id}));
    // The substitute must be in place before InitData, which reads the table.
    support::SubstituteTable("drop", TableById<DropVO>{{1, drop}});
    DropTable::Instance().InitData();
    return DropTable::Instance().GetDropVOById(1);
}

/// The next draws land at these fractions of their ranges.
void Script(std::deque<double> fractions) {
    // The closure owns its copy of the fractions and uses one up per draw. A draw beyond the
    // script makes at(0) throw, so an unexpected extra draw cannot pass unnoticed.
    engine::Random::Replace([fractions]() mutable {
        const double next = fractions.at(0);
        fractions.pop_front();
        return next;
    });
}

std::vector<int> IdsOf(const Shared<DropVO>& drop) {
    std::vector<int> ids;
    for (const Shared<ItemVO>& item : drop->items) ids.push_back(item->id);
    return ids;
}

TEST(DropRolls, TheChanceAndTheWeightsHaveExactEdges) {
    const auto drop = LoadTable({{1, 10}, {2, 20}, {3, 60}});
    const struct {
        // The chance passes up to and including droppro, 40. The weights then add up to bands: 1
        // to 10 is item 1, 11 to 30 item 2, 31 to 90 item 3, and a roll of 0 or above 90 yields
        // nothing.
        int chance, roll, item;
    } cases[] = {{41, 5, 0}, {40, 0, 0}, {40, 1, 1}, {0, 10, 1}, {0, 11, 2},
                 {0, 30, 2}, {0, 31, 3}, {0, 90, 3}, {0, 91, 0}};
    for (const auto& [chance, roll, expected] : cases) {
        // The added half aims at the middle of a step, out of reach of rounding: 40 becomes 0.405,
        // or 40.5 of 100.
        Script({(chance + 0.5) / 100, (roll + 0.5) / 100});
        const Shared<ItemVO> item = DropUtils::DropItem(drop);
        EXPECT_EQ(item ? item->id : 0, expected) << chance << ", " << roll;
    }
}

TEST(DropRolls, DrawsNeverReachTheLastCandidate) {
    LoadTable({{1, 1}, {2, 1}, {5, 1}, {6, 1}, {7, 1}});
    for (int i = 0; i < 50; ++i) {
        ASSERT_THAT(IdsOf(DropUtils::GetDropVO(1, 3)), ElementsAre(1, 5, 6));
        ASSERT_THAT(IdsOf(DropUtils::GetDropVO(1)), ElementsAre(testing::Lt(7), testing::Lt(7), testing::Lt(7)));
    }
    // Ids asked for by name come back in table order, and 4, which the table lacks, is left out.
    EXPECT_THAT(IdsOf(DropUtils::GetDropVO(1, std::vector<std::string>{"7", "2", "4"})), ElementsAre(2, 7));
    EXPECT_FALSE(DropUtils::GetDropVO(2, 3));
    EXPECT_THROW(DropUtils::GetDropVO(1, 6), Error);
}

TEST(DropRolls, TheWheelMarksItsWinnerOnACopy) {
    std::vector<std::pair<int, int>> sectors;
    for (int id = 1; id <= 16; ++id) sectors.emplace_back(id, 1250);
    const auto table = LoadTable(sectors);
    const auto winners = [](const Shared<DropVO>& wheel) {
        std::vector<int> ids;
        for (const Shared<ItemVO>& item : wheel->items) {
            if (item->isdrop) ids.push_back(item->id);
        }
        return ids;
    };

    // Two draws serve each wheel. Eight sectors of 1250 make 10000, so 0.12515 lands at 1251.5,
    // just past the first sector and in the second, id 10. The last draw, 0, lies below every band
    // and marks no winner.
    Script({0.99, 0.12515, 0.99, 0});
    const auto wheel = DropUtils::GetRotaryVO(1, 3);
    EXPECT_THAT(IdsOf(wheel), ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
    EXPECT_THAT(winners(wheel), ElementsAre(10));
    EXPECT_THAT(winners(DropUtils::GetRotaryVO(1, 3)), ElementsAre());
    EXPECT_THAT(winners(table), ElementsAre());
}

}  // namespace

}  // namespace nightreap
