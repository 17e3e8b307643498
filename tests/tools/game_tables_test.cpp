/*
 * Spoils copies of the shipped tables and checks that the packer refuses the right row, with its
 * file, line and reason. Most tests hand ExpectRefused a list of slips: it appends them to a copy,
 * packs once, and looks for a refusal of each slip that holds both its place and its reason. It
 * lets further refusals pass, so a test that forbids them checks the returned list itself.
 * Appending leaves the shipped rows on their lines, which RowOf relies on when it takes a line
 * number from the project's own content.
 */
#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "pack/packer.hpp"
#include "support/baking.hpp"
#include "support/bounded.hpp"
#include "support/engine_test.hpp"

namespace pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A mistake added at the end of a table's source. A slip of several lines is refused at the one marked "# here".
struct Slip {
    // Below the tables folder. It need not exist yet: the slip then begins it.
    std::string file;
    // Without the last line break, which is added. Only a pointer is held, so text built at run
    // time must outlive the call.
    const char* rows;
    std::string reason;
};

/// Packs the shipped content with the slips and expects each slip to be refused at its place. Answers with all the
/// refusals.
std::vector<std::string> ExpectRefused(const std::vector<Slip>& slips) {
    const fs::path content = support::CopyOfShippedContent();
    std::vector<std::string> places;
    for (const Slip& slip : slips) {
        const std::string path = content / "tables" / slip.file;
        // Read anew for each slip, so a second slip for the same file lands after the first and is
        // counted from there.
        const std::string before = engine::ReadFileIfExists(path).value_or("");
        const std::vector<std::string> rows = engine::SplitLines(slip.rows);
        const auto marked = std::ranges::find_if(rows, [](const std::string& row) { return row.ends_with("# here"); });
        // The line breaks before the slip, plus 1, give its first line, and a marked row adds its
        // offset. After 40 lines, a mark on the slip's fourth row gives 40 + 1 + 3 = 44. This
        // needs the file to end in a line break, or the slip would run on from its last row.
        const auto line = std::ranges::count(before, '\n') + 1 + (marked == rows.end() ? 0 : marked - rows.begin());
        engine::WriteFile(path, before + slip.rows + "\n");
        places.push_back(fmt::format("tables/{}:{}: ", slip.file, line));
    }
    // One run serves all the slips, so one that makes its file unreadable needs a call of its own:
    // its refusal would hide the others.
    const std::vector<std::string> refusals = Packer(content, content.parent_path() / "baked").Run();
    for (size_t i = 0; i < slips.size(); ++i) {
        EXPECT_THAT(refusals, Contains(AllOf(HasSubstr(places[i]), HasSubstr(slips[i].reason))));
    }
    return refusals;
}

/// "tables/economy/shop.csv:34", where a row of the shipped content starts.
std::string RowOf(const std::string& file, std::string_view start) {
    const std::string path = "tables/" + file;
    const std::vector<std::string> lines =
        engine::SplitLines(engine::ReadFile(support::ProjectFolder() + "/content/" + path));
    const auto row = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(start); });
    // This does not stop the test: when no line matches, the number returned is one past the last
    // line.
    EXPECT_NE(row, lines.end()) << start;
    return fmt::format("{}:{}", path, row - lines.begin() + 1);
}

// Of the two sale times, 4102444800 is past the signed 32-bit limit of 2147483647 but fits 64
// bits, while 9300000000000000000 is past 9223372036854775807.
TEST(GameTables, ARowThatBreaksARuleIsRefusedWithItsFileAndLine) {
    ExpectRefused({
        {"economy/shop.csv", "900, 77777, 1, 5", "there is no goods 77777"},
        // A sale time after 2038 is read, so the row goes on to be checked; one past 64 bits is not.
        {"economy/shop.yaml", "- {id: 901, goods_id: 77778, price: 5, xs_start_time: 4102444800}",
         "there is no goods 77778"},
        {"economy/shop.yaml", "- {id: 902, goods_id: 10000, price: 5, xs_end_time: 9300000000000000000}",
         "\"9300000000000000000\" is not a 64-bit integer"},
        {"economy/task.csv", "900, 2, , kill|1|5, gold|1", "there is no condition kill"},
        {"economy/libao.csv", "9, 4|10", "friendship"},
        {"skills/nrskill.csv", "77777, 1", "there is no skill 77777"},
        {"skills/act/slip.yaml", "- {Id: 77777, actSteps: {1: {ActKey: attack, ActValue: 1}}}", "must set attack to 0"},
        {"skills/act/slip2.yaml", "- {Id: 77778, actSteps: {1: {ItemName: dud}}}", "Prefab/Summon/dud"},
        {"world/drop/slip2.yaml", "- {id: 77778, items: [{id: 1, type: 1, modelId: dud}]}", "Prefab/Drop/dud"},
        {"world/drop/slip.yaml", "- {id: 77777, items: [{id: 1, type: 6, goods_id: 11001}]}", "needs a probability"},
        {"goods/goodsBasic/slip.yaml", "- {goods_id: 77000, type: 6, subtype: 9}",
         "there is no deComposeequip row 6_9_1"},
    });
}

// The rows that a typo in a loop would make take minutes and more memory than there is.
TEST(GameTables, RowsFarBeyondWhatContentNeedsAreRefusedBeforeTheyAreMade) {
    // The counts in the reasons follow from the ranges. From -2147483648 to 3 there are 2147483648
    // + 3 + 1 = 2147483652 values, more than a signed 32-bit integer holds. Ranges of one loop add
    // up, 60000 + 60000 = 120000, while loops within a row multiply, 1000 * 1000 = 1000000. In the
    // last slip neither loop is too long by itself, but 900 kinds with 1000 goods each make
    // 900000.
    support::WithinBounds([] {
        ExpectRefused({
            {"economy/shop.yaml", "- {$for: n=-2147483648..3, id: =n, goods_id: 10000, price: 5}",
             "the range -2147483648..3 brings the loop to 2147483652 values, and a loop has at most 100000"},
            // The ranges of one loop count together.
            {"economy/shop.yaml", "- {$for: n=1..60000|1..60000, id: =n, goods_id: 10000, price: 5}",
             "the range 1..60000 brings the loop to 120000 values, and a loop has at most 100000"},
            {"economy/shop.yaml", "- {$for: a=1..1000; b=1..1000, id: =a * 1000 + b, goods_id: 10000, price: 5}",
             "the loops make 1000000 rows or more, and a row makes at most 100000"},
            {"economy/betGoods.yaml", R"(- $for: kind=100..999
  type: =kind
  star: "1"
  starpro: "1"
  goodsList: [{$for: n=1..1000, $key: =n, probability: 1}]  # here)",
             "with the loops around it, this makes more than 100000 rows"},
        });
        // A file that cannot be read is the only refusal of its run.
        std::string cells = "900, 77777";
        // With the two cells above, this makes 10002, just past the bound.
        for (int i = 0; i < 10'000; ++i) cells += ", 1";
        ExpectRefused({{"economy/shop.csv", cells.c_str(), "a line holds at most 10000 cells"}});
        return "";
    });
}

// A row within a row, or one that takes its fields from an anchor or a $for, is refused at its own line.
TEST(GameTables, WhatARecipeLeavesOutIsRefusedAtTheRowThatAsksForIt) {
    // The slips for one file end up in it together, so each needs ids of its own, or it would be
    // refused for a taken id instead. Where a loop makes several rows, the reason names one of
    // them: =77776 + stars gives 77777 and 77778, and 77900 + 100 * gun gives 77900 and 78000.
    // Some names are looked up under another field of the row, as lock9 with resid 101 becomes
    // 101/lock9.
    ExpectRefused({
        {"goods/goodsBasic/guns.yaml", "- {goods_id: 77100, modelId: rifle_9, $barrel: 0.5, <<: *gun, subtype: 100}",
         R"(modelId: there is no template "Prefab/Weapon/rifle_9")"},
        {"goods/goodsBasic/guns.yaml", "- {goods_id: 77200, modelId: rilfe, icon: rifle, $barrel: 0.5, <<: *gun}",
         R"(modelId: there is no template "Prefab/Weapon/rilfe")"},
        {"goods/goodsBasic/outfits.csv", R"(30077, Slip Outfit, 5, 6, outfit_survivor, "survivor_m,slip_f", Torn.)",
         R"(modelId: there is no template "Prefab/Role/slip_f")"},
        {"upgrades/EquipAndStar.csv", "stars=1..2, 40050, =stars, 1.2, 1.2, 1.2, =77776 + stars, 1, 1, 1",
         "there is no goods 77778"},
        {"economy/betGoods.yaml", R"(- type: 77
  star: "1"
  starpro: "1"
  goodsList:
    - {$for: gun=0..1, $key: =77900 + 100 * gun, probability: 1}  # here)",
         "there is no goods 77900"},
        {"world/monster.yaml",
         "- {mid: 7701, name: Slip, modleId: slip_kin, $hp: 1, $attack: 1, $armour: 1, $skill: 50001, <<: *zombie}",
         R"(modleId: there is no texture "Texture/mstIcon/slip_kin": its portrait is missing: draw it as a <g id="slip_kin"> in an SVG of sprites/textures/mstIcon/)"},
        {"world/monster.yaml",
         "- {mid: 7702, name: Stalker, modleId: stalkr, $hp: 1, $attack: 1, $armour: 1, $skill: 50001, <<: *zombie}",
         R"(modleId: there is no template "Prefab/Monster/stalkr")"},
        {"world/monster.yaml",
         "- {mid: 7703, modleId: zombie, $hp: 1, $attack: 1, $armour: 1, $skill: 50001, <<: *zombie, control: glide}",
         R"(control: there is no animator "Animations/Monster/glide")"},
        {"world/monster.yaml",
         "- {mid: 7704, modleId: zombie, $hp: 1, $attack: 1, $armour: 1, $skill: 77777, <<: *zombie}",
         "there is no skill 77777"},
        {"world/map/slip.yaml", R"(- id: 77
  maps:
    - {id: 7701, type: 1, resid: 101, exp: "1,2,3", dropid: 1011, dropid1: 1012, dropid2: 1013,
       areas: [{id: 1, playerPos: "1,0,1", cameraoffset: "7,11,7", monsters: [
         {times: 1, id: 1001, level: 1, num: 1},
         {times: 3, id: 1001, level: 1, num: 1}]}]}  # here)",
         "there is no wave 2 before wave 3"},
        {"world/map/slip.yaml", R"(- id: 78
  maps:
    - {id: 7801, type: 1, resid: 101, exp: "1,2,3", dropid: 1011, dropid1: 77777, dropid2: 1013,  # here
       areas: [{id: 1, playerPos: "1,0,1", cameraoffset: "7,11,7", monsters: [{times: 1, id: 1001, level: 1, num: 1}]}]})",
         "there is no drop table 77777"},
        {"world/map/slip.yaml", R"(- id: 79
  maps:
    - {id: 7901, type: 2, resid: 7901, areas: [{id: 1, playerPos: "1,0,1", cameraoffset: "7,11,7"}]}  # here)",
         R"(resid: there is no level "7901")"},
        {"world/map/slip.yaml", R"(- id: 80
  maps:
    - id: 8001
      type: 2
      resid: 101
      areas:
        - {id: 1, playerPos: "1,0,1", cameraoffset: "7,11,7", doorname: door1, lockname: lock9}  # here)",
         R"(lockname: there is no door "101/lock9")"},
        {"world/map/slip.yaml", R"(- id: 81
  maps:
    - id: 8101
      type: 2
      resid: 101
      areas:
        - id: 1
          playerPos: 1,0,1
          cameraoffset: 7,11,7
          monsters:
            - {$for: n=1..2, times: =n, id: 1001, level: 999, num: 1}  # here)",
         "there is no monster 1001 of level 999"},
        // A copy of map 101 on a level whose field is 16 deep, with the first area's corners left as they were.
        {"world/map/slip.yaml", R"(- id: 83
  maps:
    - id: 8301
      type: 2
      resid: 103
      areas:
        - {id: 1, minVet: "22,0,0", maxVet: "42,0,14", playerPos: "35,0,7", cameraoffset: "7,11,7"}  # here
        - {id: 2, minVet: "0,0,0", maxVet: "20,0,16", playerPos: "15,0,8", cameraoffset: "7,11,7"})",
         R"(minVet, maxVet: there is no area "103 22,0,0 42,0,14", but there is "103 0,0,0 20,0,16" and )"
         R"("103 22,0,0 42,0,16" and "103 44,0,0 64,0,16": they are the corners of an area of the level's battle/field)"},
        {"world/map/slip.yaml",
         R"(- {id: 82, maps: [{id: 8201, type: 2, resid: 101, areas: [{id: 1, totalTimes: 2, playerPos: "1,0,1",
       cameraoffset: "7,11,7"}]}]})",
         "there is no wave 1 of the 2"},
    });
}

// What a recipe's reader may get wrong: an id that another row has, and a kind that the game does not have.
TEST(GameTables, ARowThatTakesAnotherRowsPlaceNamesIt) {
    const std::string map = "world/map/1_ashgrove.yaml";
    const std::vector<std::string> refusals = ExpectRefused({
        {map, "    - {id: 102, name: Old Mill}",
         "map 102: the id 102 is taken by the row at " + RowOf(map, "    - id: 102")},
        {"economy/shop.csv", "28, 41200, 1, 1800, , ,",
         R"(the key "28" is taken by the row at )" + RowOf("economy/shop.csv", "28,")},
        {"goods/goodsBasic/guns.yaml", "- {goods_id: 77300, modelId: rifle, $barrel: 0.5, <<: *gun, subtype: 106}",
         "goodsBasic 77300: the subtype 106 is not a kind of gun; the kinds are 100 rifle, 101 shotgun, 102 SMG, "
         "103 machine gun, 104 machine pistol, 105 sniper rifle"},
    });
    // The map with the taken id must not also be refused for its place in the sequence, nor the
    // gun of kind 106 for the rows that its kind would look up. Both would only tell the first
    // mistake again.
    EXPECT_THAT(refusals, Not(Contains(HasSubstr("must follow one another"))));
    EXPECT_THAT(refusals, Not(Contains(HasSubstr("row 1_106_"))));
}

// A refused row hides what refers to it, and nothing else.
TEST(GameTables, ARefusedRowHidesOnlyWhatRefersToIt) {
    // The slip for the shop holds two rows and no mark, so the first is the one expected to be
    // refused. The second sells 77500, the gun whose own row could not be read.
    const std::vector<std::string> refusals = ExpectRefused({
        {"goods/goodsBasic/guns.yaml",
         "- {goods_id: 77500, modelId: rifle, $barrel: 0.5, <<: *gun, subtype: 100, baseAttack: thirty}",
         "\"thirty\" is not a 32-bit integer"},
        {"economy/shop.csv", "900, 77777, 1, 5\n901, 77500, 1, 5", "there is no goods 77777"},
    });
    // No refusal may name 77500: a complaint about missing goods would send the reader to the shop
    // instead of to the word thirty.
    EXPECT_THAT(refusals, Not(Contains(HasSubstr("77500"))));
}

// Rows that the game looks up by an item's kind, which no row names.
TEST(GameTables, AnItemWhoseKindLacksARowIsRefused) {
    const fs::path content = support::CopyOfShippedContent();
    const auto takeOut = [&](const std::string& file, const std::string& written, const std::string& instead) {
        const fs::path path = content / "tables" / file;
        const std::string before = engine::ReadFile(path);
        // Replacing a text that is not there would leave the table whole, so a reworded table has
        // to show up here. The ASSERT leaves only this lambda, and the test goes on after it.
        ASSERT_TRUE(engine::Contains(before, written)) << written;
        engine::WriteFile(path, engine::Replace(before, written, instead));
    };
    // The text takes in its line break, so no blank row stays behind. Its spaces must match the
    // shipped table exactly.
    takeOut("skills/weapon2skill.csv", "105,  10105,   102,          100\n", "");
    // The kinds from 100 to 105 all lose their row for 5 stars. The check below looks for that of
    // kind 100, which is 1_100_5.
    takeOut("goods/deComposeequip.yaml", "kind=100..105; stars=1..5", "kind=100..105; stars=1..4");
    const std::vector<std::string> refusals = Packer(content, content.parent_path() / "baked").Run();
    const std::string sniper = RowOf("goods/goodsBasic/guns.yaml", "- goods_id: 41000");
    // The refusal stands at the gun, not in the table that lacks the row, because the gun is what
    // asks for it.
    EXPECT_THAT(refusals, Contains(AllOf(HasSubstr(sniper), HasSubstr("there is no weapon2skill row 105"))));
    EXPECT_THAT(refusals, Contains(HasSubstr("there is no deComposeequip row 1_100_5")));
}

// A source that cannot be parsed holds no rows, so every reference to them would be refused too.
TEST(GameTables, AnUnreadableSourceIsTheOnlyRefusal) {
    const std::vector<std::string> refusals = ExpectRefused({
        {"goods/goodsBasic/guns.yaml", "- {goods_id: 77400, modelId: rifle, <<: *gnu, subtype: 100}",
         R"(there is no anchor "gnu" for *gnu)"},
    });
    // ExpectRefused would accept more refusals; this holds the list to exactly one.
    EXPECT_THAT(refusals, ElementsAre(HasSubstr("gnu")));
}

}  // namespace
}  // namespace pack
