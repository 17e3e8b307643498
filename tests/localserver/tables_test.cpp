/*
 * Checks the tables, text helpers and weighted draws of the local server's rules. Table tests
 * build their rows from JSON text, query them by chained conditions and compare the rows or their
 * text. The draw tests use zero weights or a wide margin, so that chance hardly decides them.
 */
#include "localserver/rules/draws.hpp"
#include "localserver/server_fixture.hpp"
#include "localserver/times.hpp"

namespace nightreap::localserver {
namespace {

MData Table(std::string_view text) { return MData::FromJson(Json::Parse(text)); }

TEST(MData, ConditionsCompareAsTextAndStayInForce) {
    MData table =
        Table(R"([{"id":10,"at":1,"name":"abc"},{"id":2,"at":"1","name":"x"},{"id":33,"at":4,"name":"ABC"}])");
    // A null condition is passed over: "at" alone picks ids 10 and 2.
    EXPECT_EQ(table.where({{"at", "1"}, {"name", nullptr}}).select().Count(), 2);
    EXPECT_EQ(table.select().Count(), 2);
    // A new `where` replaces the old condition: with "at" still in force, id 10 alone would match.
    EXPECT_EQ(table.where({{"name", "Abc"}}).select().Count(), 2);
    EXPECT_EQ(table.where({{"id", 7}}).select().ToJson(), "");
    EXPECT_FALSE(table.find());
    EXPECT_THROW(table.where({{"absent", 1}}).find(), Error);
    EXPECT_EQ(table.where({}).select().Count(), 3);
    // Numbers order as numbers; as texts, 10 would come before 2.
    EXPECT_EQ(table.order("id").At(0).Int("id"), 2);
    EXPECT_EQ(table.order("id").Last().Int("id"), 33);
}

TEST(MData, AChangedRowShowsInTheTableAndInAReplyThatListsIt) {
    MData table = Table(R"([{"id":1,"n":5}])");
    const Row reply{{"rows", table.select()}};
    EXPECT_EQ(table.ToJson(), R"([{"id":1,"n":5}])");
    table.find()->Add("n", 2);
    EXPECT_EQ(table.ToJson(), R"([{"id":1,"n":7}])");
    EXPECT_EQ(HashtableToString(reply), R"({"rows":[{"id":1,"n":7}]})");
}

TEST(MData, ARecordLosesEmptyMembersButNotEmptyTexts) {
    EXPECT_EQ(Table(R"({"a":null,"b":{"c":{}},"d":"","e":[{"f":null}],"g":0})").ToJson(),
              R"({"d":"","e":[{"f":null}],"g":0})");
    EXPECT_EQ(Table(R"({"a":null})").ToJson(), "");
}

TEST(LocalValues, ReadAsTheModelsExpect) {
    EXPECT_EQ(intval(nullptr) + intval("") + intval("12"), 12);
    EXPECT_THROW(intval(Json::Untyped()), Error);
    EXPECT_THAT(explode("|", "a||b").value(), ElementsAre("a", "", "b"));
    EXPECT_FALSE(explode('|', nullptr));
    EXPECT_EQ(C("PERCENT_BASE") + C("HOME_URL") + C("UNKNOWN"), "10000UNKNOWN");
    // 90061 s is 25 h 1 min 1 s: hours do not roll over into days.
    EXPECT_EQ(timediff(0, 90061).hour, 25);
    // One second backwards rounds down to minute -1, not to 0.
    EXPECT_EQ(timediff(1, 0).min, -1);
}

TEST(WeightedDraw, SkipsBlankedEntriesAndNeverRepeats) {
    EXPECT_EQ(get_rand(std::vector<int>{}), -1);
    EXPECT_EQ(get_rand(std::vector<int>{0, 0}), 0);
    EXPECT_EQ(get_rand(std::vector<std::string>{"", "5"}), 1);
    int heavy = 0;
    for (int round = 0; round < 1000; ++round) {
        heavy += get_rand(std::vector<int>{100, 300});
        EXPECT_THAT(DrawDistinct("a,b,c", "10,0,30", 2), testing::UnorderedElementsAre("a", "c"));
    }
    // A share of 300 in 400 gives about 750 hits in 1000, with a deviation near 14.
    EXPECT_NEAR(heavy, 750, 50);
    // Weights whose sum passes the largest number: the second is still by far the likelier.
    int second = 0;
    for (int round = 0; round < 100; ++round) second += get_rand(std::vector<int>{1, std::numeric_limits<int>::max()});
    EXPECT_EQ(second, 100);
}

}  // namespace
}  // namespace nightreap::localserver
