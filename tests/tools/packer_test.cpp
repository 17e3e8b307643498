#include "pack/packer.hpp"

#include <gmock/gmock.h>

#include <map>
#include <span>

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace pack {
namespace {

using support::Bake;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Whatever uses what a broken source holds would be refused too, and bury the refusal that says what to mend.
TEST(Packer, ASourceThatCannotBeReadIsTheOnlyRefusal) {
    struct Break {
        std::string file;
        std::string line;
        std::string reason;
    };
    const Break breaks[] = {
        // Its parts are drawn in other models, and its models are pieces of templates and levels.
        {"models/guns.yaml", "zz: *nope", R"(there is no anchor "nope" for *nope)"},
        // A piece of every battle level, and one of most windows.
        {"pieces/lighting/dusk.yaml", "zz: *nope", R"(there is no anchor "nope")"},
        {"pieces/ui/button.yaml", "zz: *nope", R"(there is no anchor "nope")"},
        // A template that others use whole.
        {"templates/Prefab/Role/survivor_m.yaml", "zz: *nope", R"(there is no anchor "nope")"},
        // The shell's table of sounds names one of these.
        {"sounds/interface.yaml", "zz: *nope", R"(there is no anchor "nope")"},
        {"sprites/atlas/frames.svg", "<g></h>", "was closed"},
        {"sprites/defs/paints.svg", "<g></h>", "was closed"},
        {"texts/common.csv", R"(BROKEN,"unclosed)", "a quote is not closed"},
        // The parser would end the file quietly before this line.
        {"tables/world/map/1_ashgrove.yaml", "zz: 1", "is not part of the list or map above it"},
        {"levels/boot.yaml", "zz: 1", "is not part of the list or map above it"},
        // Every YAML source is read alike.
        {"tables/economy/betGoods.yaml", "\t- {type: 9}", "a tab indents this line: YAML indents with spaces only"},
        {"levels/boot.yaml", "\tzz: 1", "a tab indents this line"},
        {"models/guns.yaml", "\tzz: 1", "a tab indents this line"},
        {"sounds/interface.yaml", "\tzz: 1", "a tab indents this line"},
    };
    for (const auto& [file, line, reason] : breaks) {
        SCOPED_TRACE(file);
        const fs::path content = support::CopyOfShippedContent();
        const std::string before = engine::ReadFile(content / file);
        engine::WriteFile(content / file, before + line + "\n");
        const std::string place = fmt::format("{}:{}: ", file, std::ranges::count(before, '\n') + 1);
        EXPECT_THAT(Packer(content, content.parent_path() / "baked").Run(),
                    ElementsAre(AllOf(HasSubstr(place), HasSubstr(reason))));
    }
}

// The parser's own words say what it expected there, which seldom says what to mend.
TEST(Packer, AYamlSlipIsRefusedWithWhatToMend) {
    const struct {
        const char* yaml;
        int line;
        const char* reason;
    } cases[] = {
        {"tag: Bad\nSample:\n\tspeed: 1\n", 3, "a tab indents this line: YAML indents with spaces only"},
        {"tag: Bad\nchildren:\n  - {name: a}\n \t- {name: b}\n", 4, "a tab indents this line"},
        {"tag: Bad\nname: Bad: worse\n", 2, R"(quote a value that holds ": ")"},
        {"tag: Bad\n  name: worse\n", 2, "line this key up with the keys above it"},
        {"tag: Bad\nchildren:\n  - {name: a}\n - {name: b}\n", 4, "indented as no list or map above it"},
        {"children:\n  - {name: a}\n - {name: b}\n", 3, "indented as no list or map above it"},
        {"children: [{name: a}}]\n", 1, "this closes a bracket that is not open"},
        // The parser stops only where what follows cannot be within the quote or bracket, or at the end.
        {"children: [{name: a}\ntag: Bad\n", 1, "this [ is not closed: end it with ]"},
        {"children:\n  - {name: a\n  - {name: b}\n", 2, "this { is not closed: end it with }"},
        {"tag: Bad\nname: \"worse\nchildren: []\n", 2, R"(the text that " opens here is not closed: end it with ")"},
        {"tag: Bad\nname: 'worse\n", 2, "the text that ' opens here is not closed: end it with '"},
        {"children: [{name: a}\n", 1, "this [ is not closed"},
        // Within a quote or a bracket that goes on over lines indented deeper, the line that breaks is told.
        {"children: [{name: a},\n  {name: b: c}]\n", 2, "a { before this is not closed with }"},
    };
    for (const auto& [yaml, line, reason] : cases) {
        EXPECT_THAT(support::Bake({{"templates/Bad.yaml", yaml}}),
                    ElementsAre(AllOf(HasSubstr(fmt::format("Bad.yaml:{}: ", line)), HasSubstr(reason))))
            << yaml;
    }
}

// A mistake is told at its own place, with what to mend. What refers to a refused row or source, or lies within it,
// would be refused too, and bury the refusal that says what to mend; so would a row's other rules, checked on what
// could be read of it.
TEST(Packer, AMistakeIsToldAloneAtItsCause) {
    struct Case {
        /// What is written instead of what. With nothing written the file holds only what is written instead, or is
        /// taken out.
        std::string edited, written;
        std::optional<std::string> instead;
        /// The one refusal: its file, the beginning of its line, and its reason.
        std::string file, line, reason;
    };
    const std::string guns = "tables/goods/goodsBasic/guns.yaml";
    const std::string decompositions = "tables/goods/deComposeequip.yaml";
    const std::string monsters = "tables/world/monster.yaml";
    const std::string arenaItem = "templates/Prefab/HUD/ArenaItem.yaml";
    const Case cases[] = {
        // Every item's kind looks up its rows.
        {decompositions, "", "The rows are in the other file.\n", decompositions, "The rows",
         "a list of rows is needed here"},
        {decompositions, "", std::nullopt, "tables", "", "the table deComposeequip has no source"},
        // The row stops at the kind "1o5"; the guns of kind 105 look up the rows that it would have made.
        {decompositions, "kind=100..105; stars=1..5", "kind=100..104|1o5; stars=1..5", decompositions,
         "- {$for: kind=100..104|1o5", R"(subtype: "1o5" is not a number)"},
        // The sniper rifles look it up.
        {"tables/skills/weapon2skill.csv", "105,  10105,   102,", "105,  10105,   1o2,",
         "tables/skills/weapon2skill.csv", "105,", R"(changeClipId: "1o2" is not a 32-bit integer)"},
        // Its rules, and those of the row that looks it up, would be checked on what could be read of it.
        {"tables/skills/cSkill/gear.yaml", "- {Id: 10105, NameID: Sniper shot,",
         "- {Id: 10105, NameID: Sniper shot, levs: {1: {PlayerLevel: one}},", "tables/skills/cSkill/gear.yaml",
         "- {Id: 10105", R"(PlayerLevel: "one" is not a 32-bit integer)"},
        {"tables/zombiecoefficient.csv", "combat2,   0.25", "combat2,   lots", "tables/zombiecoefficient.csv",
         "combat2,", R"("lots" is not a number)"},
        // A gun that tables, drops, shops and the code refer to.
        {guns, "  baseAttack: 40\n", "  baseAttack: \"thirty\"\n", guns, "  baseAttack: \"thirty\"",
         "is not a 32-bit integer"},
        // Its parts use $barrel, which now comes after them; the row is kept in part and breaks other rules.
        {guns, "  modelId: rifle_2\n  $barrel: 0.56\n  <<: *gun\n", "  modelId: rifle_2\n  <<: *gun\n  $barrel: 0.56\n",
         guns, "- goods_id: 40100", R"(fireHole: "barrel" is not defined, in what the row takes over from line )"},
        // The map rows ask for it, and for its doors and areas.
        {"levels/102.yaml", "", std::nullopt, "tables/world/map/1_ashgrove.yaml", "    - id: 102",
         R"(there is no level "102")"},
        {"levels/102.yaml", "- use: models/market_square\n", "- {name: bad, Bogus: {x: 1}}\n", "levels/102.yaml",
         "- {name: bad", "there is no such component"},
        // The others of its file are like it, and the player's template asks for it.
        {"animators/survivor.yaml", "Animations/Role/man_m4:\n", "Animations/Role/man_m5:\n", "animators/survivor.yaml",
         "Animations/Role/man_sdq", "like: this file has no such controller"},
        // The shell's table of sounds names it, and the file stops at it.
        {"sounds/interface.yaml", "button:\n  loudness: -25\n", "button:\n  loudness: loud\n", "sounds/interface.yaml",
         "  loudness: loud", "is not a number"},
        // The monsters' animators play its clips.
        {"models/monsters/moves.yaml", "spine: [24, 0, 4]", "spine: [24, 0, bent]", "models/monsters/moves.yaml",
         "      hunch:", R"(there is no variable "bent")"},
        // Its monster's template is made of its piece.
        {"models/monsters/kin.yaml", "box: [.46, .46, .4]", "box: [.46, .46, wide]", "models/monsters/kin.yaml",
         "          - {box: [.46, .46, wide]", R"(there is no variable "wide")"},
        // A table file with no rows: every map asks for the monsters, and tables, drops and shops for the guns.
        {monsters, "", "", monsters, "", "this file holds no rows: write the table's rows in it, or take it out"},
        {guns, "", "# The guns are sold out.\n", guns, "# The guns", "this file holds no rows"},
        {monsters, "- mid: 1001\n", "monsters:\n- mid: 1001\n", monsters, "monsters:",
         R"(monsters: "monsters" is not a 32-bit integer: the rows stand under a key, which would name one row; )"
         R"(write them at the top of the file, each starting with "- ")"},
        // The table as a whole breaks a rule.
        {"tables/zombiecoefficient.csv", "combat2,   0.25\n", "", "tables/zombiecoefficient.csv", "key,",
         "zombiecoefficient: there is no coefficient combat2"},
        // The parser would stop many lines later, where what follows cannot be within the quote or the bracket.
        {guns, "  intro: Standard issue", "  intro: \"Standard issue", guns, "  intro: \"Standard",
         R"(the text that " opens here is not closed: end it with ")"},
        {guns, R"(fireHole: "${-barrel},0.01,0"})", R"(fireHole: "${-barrel},0.01,0")", guns,
         "      - {goods_id: =goods_id", "this { is not closed: end it with }"},
        // A key that a theme value stands beside is refused where it is written, not where the value is.
        {arenaItem, "with: {color: $good", "with: {colr: $good", arenaItem, "      - {name: win",
         "colr: the piece has no such parameter"},
        {arenaItem, "Label: {color: $gold", "Label: {colr: $gold", arenaItem, "  - {name: labJingJi",
         "colr: Label has no such field"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.edited + ": " + each.instead.value_or("taken out"));
        const fs::path content = support::CopyOfShippedContent();
        const fs::path edited = content / each.edited;
        if (!each.instead) {
            fs::remove(edited);
        } else if (!each.written.empty()) {
            const std::string before = engine::ReadFile(edited);
            ASSERT_TRUE(engine::Contains(before, each.written)) << each.written;
            engine::WriteFile(edited, engine::Replace(before, each.written, *each.instead));
        } else {
            engine::WriteFile(edited, *each.instead);
        }
        // A folder is told by itself, and an empty file at its first line.
        std::string place = "content/" + each.file + ": ";
        if (fs::is_regular_file(content / each.file)) {
            const std::vector<std::string> lines = engine::SplitLines(engine::ReadFile(content / each.file));
            const auto line =
                std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(each.line); });
            ASSERT_TRUE(line != lines.end() || lines.empty()) << each.line;
            place = fmt::format("{}:{}: ", each.file, line - lines.begin() + 1);
        }
        EXPECT_THAT(Packer(content, content.parent_path() / "baked").Run(),
                    ElementsAre(AllOf(HasSubstr(place), HasSubstr(each.reason))));
    }
}

/// A source that passes a bound, with the one refusal that it gets: at that line of it, for that reason.
struct Overrun {
    std::string file, text;
    int line;
    const char* reason;
};

/// Bakes each source beside the others, within the bounds that a runaway would pass.
void ExpectRefusedWithinBounds(std::span<const Overrun> cases, const std::map<std::string, std::string>& others = {}) {
    for (const auto& [file, text, line, reason] : cases) {
        std::map<std::string, std::string> sources = others;
        sources[file] = text;
        EXPECT_THAT(support::BakeWithinBounds(sources),
                    ElementsAre(HasSubstr(fmt::format("{}:{}: {}", fs::path(file).filename().string(), line, reason))))
            << text.substr(0, 200);
    }
}

// The copies that a typo in a range would make take minutes and more memory than there is: they are refused before
// they are made, at the line that asks for them.
TEST(Packer, CopiesFarBeyondWhatContentNeedsAreRefusedBeforeTheyAreMade) {
    const Overrun cases[] = {
        {"models/a.yaml", "models:\n  thing: {box: 1, each: {i: 0..1, j: -2147483648..3}}\n", 2,
         "model thing: j: the range -2147483648..3 has 2147483652 values, and a range has at most 100000"},
        {"models/a.yaml", "models:\n  thing: {box: 1, each: {i: 0..999, j: 0..999}}\n", 2,
         "model thing: each: its ranges make 1000000 copies or more, and one each makes at most 100000"},
        // Where the variable that gives the whole range was written.
        {"models/a.yaml",
         "parts:\n  row:\n    params: {r: 0..200000}\n    each: {i: $r}\n    box: 1\nmodels:\n  thing: {part: row}\n",
         3, "i: the range 0..200000 has 200001 values"},
        {"models/a.yaml",
         "models:\n  thing:\n    each: {i: 0..999}\n    shapes: [{each: {j: 0..999}, at: [j, 0, 0]}]\n", 4,
         "model thing: with the copies around it, this makes more than 100000 copies"},
        {"models/a.yaml", "models:\n  thing: {box: 1, spots: [[0, 0], [1, 0]], repeat: [1e9, 1, 0]}\n", 2,
         "model thing: repeat: it makes 2000000000 copies, and an entry makes at most 100000"},
        // Each spot has a row of its own.
        {"models/a.yaml", "models:\n  thing: {box: 1, spots: [[0, 0], [1, 0]], repeat: [60000, 1, 0]}\n", 2,
         "model thing: repeat: it makes 120000 copies, and an entry makes at most 100000"},
        {"models/a.yaml", "models:\n  thing: {box: 1, scatter: [2147483648, 1, 1]}\n", 2,
         "model thing: scatter: it makes 2147483648 copies"},
        {"models/a.yaml", "models:\n  thing: {each: {i: 0..999}, sphere: 1, sides: 64}\n", 2,
         "model thing: the model has more than 1000000 corners in its shapes"},
        {"templates/Bad.yaml", "tag: Bad\nchildren:\n  - {each: {i: 0..2147483647}, name: a}\n", 3,
         "i: the range 0..2147483647 has 2147483648 values"},
        {"templates/Bad.yaml", "children:\n  - each: {i: 1..1000}\n    children: [{each: {j: 1..1000}, name: b}]\n", 3,
         "with the copies around it, this makes more than 100000 nodes"},
        // Each alias of ten spells out the one before it ten times.
        {"templates/Bad.yaml",
         "tag: Bad\na0: &a0 [x, x, x, x, x, x, x, x, x, x]\n" +
             [] {
                 std::string anchors;
                 for (int i = 1; i < 9; ++i) {
                     anchors +=
                         fmt::format("a{}: &a{} [{}]\n", i, i,
                                     engine::Join(std::vector<std::string>(10, fmt::format("*a{}", i - 1)), ", "));
                 }
                 return anchors;
             }(),
         7, "with its aliases, this holds more than 1000000 values"},
        {"levels/wide.yaml",
         "- {name: ground, at: [0, -0.5, 0], BoxCollider: {size: [300, 1, 300]}}\n"
         "- {name: more, at: [0, -0.5, 600], BoxCollider: {size: [300, 1, 300]}}\n",
         2, "with this floor, the ground is 302 by 902 metres, and the navigation covers at most 250000 square metres"},
        {"sounds/a.yaml", "beep:\n  layers: [{wave: sine, length: 100000000}]\n", 1,
         "beep: it would last 100000000 seconds, and a sound lasts at most 300"},
        {"sounds/a.yaml", "beep:\n  tracks: [{play: tone, notes: A4, step: 0.000000001, until: 64}]\n", 2,
         "it plays 64000000000 steps, and a track plays at most 100000"},
        {"sounds/a.yaml",
         "beep:\n  tracks: [{play: tone, notes: " +
             [] {
                 std::string notes;
                 for (int i = 0; i <= 100'000; ++i) notes += "x ";
                 return notes;
             }() +
             "}]\n",
         2, "the pattern has more than 100000 steps or notes"},
        // Its echoes would come before it.
        {"sounds/a.yaml", "beep:\n  tracks: [{play: tone, notes: A4, echo: [-1, 0.5]}]\n", 1,
         "beep: -0.5 seconds is below 0: a sound's times and lengths are 0 or more"},
    };
    ExpectRefusedWithinBounds(cases, {{"sounds/instruments.yaml", "tone: [{wave: sine}]\n"}});
}

// Input that would take the packer's stack, memory or time is refused at the line that asks for it, whatever a
// contributor writes.
TEST(Packer, WhatWouldCrashOrExhaustThePackerIsRefusedAtItsLine) {
    const auto many = [](int count, std::string_view text) {
        std::string copies;
        for (int i = 0; i < count; ++i) copies += text;
        return copies;
    };
    const std::string brackets = many(50'000, "(") + "1" + many(50'000, ")");
    const Overrun cases[] = {
        // An alias within its own anchor would hold itself without end.
        {"tables/skills/hit.yaml", "# Hits\n- &s {Id: 77, name: X, hitSteps: {1: *s}}\n", 2,
         "*s stands within its own anchor &s"},
        {"templates/Bad.yaml", "tag: Bad\nlet:\n  v: &s\n    - 1\n    - *s\n", 5, "*s stands within its own anchor &s"},
        {"templates/Bad.yaml",
         "a0: &a0 [x]\n" +
             [] {
                 std::string chain;
                 for (int i = 1; i <= 200; ++i) chain += fmt::format("a{}: &a{} [*a{}]\n", i, i, i - 1);
                 return chain;
             }(),
         100, "lists and maps nest here more than 100 deep, aliases spelt out"},
        {"templates/Bad.yaml", "tag: Bad\nlet: {v: " + many(200, "[") + many(200, "]") + "}\n", 2,
         "lists and maps nest here more than 100 deep"},
        // Each bracket is a level of the reader of sums.
        {"templates/Bad.yaml", "tag: Bad\nat: ['${" + brackets + "}', 0]\n", 2,
         "the sum nests brackets, signs, powers and choices more than 100 deep"},
        {"tables/skills/hit.yaml", "- {Id: 77, name: X, hitSteps: {1: {HitKey: hurt, HitValue: =" + brackets + "}}}\n",
         1, "HitValue: the sum nests brackets, signs, powers and choices more than 100 deep"},
        {"templates/Bad.yaml", "tag: Bad\nat: [$v" + many(100'000, ".v") + ", 0]\n", 2, "there is no variable"},
        // What a variable gives stands as it is.
        {"templates/Bad.yaml", "tag: Bad\nchildren: $-\n", 2, "children: a list is needed here"},
        // A line is read once, however long.
        {"templates/Bad.yaml", "tag: Bad\nnaem: a" + std::string(1'000'000, ' ') + "b\n", 2,
         "naem: a node has no such key"},
        // Too far for the cells of the navigation to be told apart.
        {"levels/far.yaml",
         "- {name: ground, BoxCollider: {size: [20, 1, 20]}}\n"
         "- {name: far, at: [2147483647, 0, 41], BoxCollider: {size: [20, 1, 20]}}\n",
         2, "this reaches more than 100000 metres from the middle of the world"},
        {"levels/far.yaml", "- {name: ground, BoxCollider: {size: [21999998992384, 1, 18]}}\n", 1,
         "this reaches more than 100000 metres"},
        {"levels/far.yaml", "- {name: ground, at: [1e39, 0, 0], BoxCollider: {size: [20, 1, 20]}}\n", 1,
         "this reaches more than 100000 metres"},
        // Nodes beyond the bounds are refused as they are read, before they are held.
        {"templates/Bad.yaml", "tag: Bad\nchildren:\n" + many(1'900'000, "  - {name: a}\n"), 10'003,
         "a list or map holds at most 10000 items"},
        {"templates/Bad.yaml", "tag: Bad\nchildren: [" + many(1'900'000, "{name: a}, ") + "]\n", 2,
         "a list or map holds at most 10000 items"},
        {"templates/Bad.yaml",
         "tag: Bad\nlet: {v: " +
             [] {
                 std::string tree = "x";
                 for (int level = 0; level < 6; ++level) tree = "[" + engine::Join(std::vector(12, tree), ", ") + "]";
                 return tree;
             }() +
             "}\n",
         2, "with its aliases, this holds more than 1000000 values"},
        // The copy kept of each anchor, for its aliases.
        {"templates/Bad.yaml",
         "tag: Bad\nlet: {v: " +
             [&] {
                 std::string anchors;
                 for (int i = 0; i < 90; ++i) anchors += fmt::format("&a{} [", i) + many(5000, "x, ");
                 return anchors;
             }() +
             many(90, "]") + "}\n",
         2, "with its aliases, this holds more than 1000000 values"},
        // A piece within a piece adds its depth.
        {"templates/Bad.yaml",
         "tag: Bad\npieces:\n  p: {children: [{children: [{children: [{use: p}]}]}]}\nchildren: [{use: p}]\n", 3,
         "nodes nest here more than 64 deep, with the nodes of the pieces around it"},
        {"models/a.yaml",
         "models:\n  thing:\n    bones:\n      b0: [~, 0, 0, 0]\n" +
             [] {
                 std::string chain;
                 for (int i = 1; i < 40; ++i) chain += fmt::format("      b{}: [b{}, 0, 1, 0]\n", i, i - 1);
                 return chain;
             }(),
         36, "model thing: b32: its chain of bones is longer than 32"},
        {"models/a.yaml", "models:\n  thing: {box: 1, repeat: [-5, 1, 0]}\n", 2,
         "model thing: repeat: it makes -5 copies, and a count is 0 or more"},
        {"models/a.yaml", "models:\n  thing: {box: 1, scatter: [-1, 1, 1]}\n", 2,
         "model thing: scatter: it makes -1 copies, and a count is 0 or more"},
    };
    ExpectRefusedWithinBounds(cases);
}

// Some editors write one before UTF-8. The resources that are copied as they are lose it too, or the first layer's
// name and the table key would take it in.
TEST(Packer, ReadsEveryTextSourceThatBeginsWithAByteOrderMark) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const fs::path content = support::CopyOfShippedContent();
    for (const char* file : {"sprites/atlas/frames.svg", "sprites/defs/paints.svg", "templates/Prefab/Camera.yaml",
                             "tables/skills/buffEffect.yaml", "texts/common.csv", "shell/text.json",
                             "sounds/interface.yaml", "animators/zombie.yaml", "layers.txt", "table_key.txt"}) {
        engine::WriteFile(content / file, std::string(kMark) + engine::ReadFile(content / file));
    }
    const fs::path baked = content.parent_path() / "baked";
    EXPECT_THAT(Packer(content, baked).Run(), ElementsAre());
    for (const char* resource : {"layers.txt", "table_key.txt"}) {
        EXPECT_FALSE(engine::ReadFile(baked / "resources" / resource).starts_with(kMark)) << resource;
    }
}

TEST(Packer, TheShellsTableOfSoundsNamesOnesThatAreBaked) {
    const fs::path content = support::CopyOfShippedContent();
    const fs::path table = content / "shell/sound.json";
    engine::WriteFile(table, R"([{"Id": 1001, "Volume": 1, "IsBg": false, "Path": "Sounds/buton"}])");
    EXPECT_THAT(Packer(content, content.parent_path() / "baked").Run(),
                ElementsAre(HasSubstr(R"(shell/sound.json:1: Path: there is no sound "buton")")));
}

}  // namespace
}  // namespace pack
