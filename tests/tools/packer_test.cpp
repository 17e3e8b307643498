#include "pack/packer.hpp"

#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace pack {
namespace {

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
