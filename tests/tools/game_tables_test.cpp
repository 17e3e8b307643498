#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "pack/packer.hpp"
#include "support/engine_test.hpp"

namespace pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST(GameTables, ARowThatBreaksARuleIsRefusedWithItsFileAndLine) {
    const fs::path content = fs::path(support::TestFolder()) / "content";
    fs::create_directories(content);
    fs::copy(fs::path(support::ProjectFolder()) / "content/tables", content / "tables", fs::copy_options::recursive);

    const struct {
        const char* file;
        const char* row;
        const char* reason;
    } slips[] = {
        {"economy/shop.csv", "900, 77777, 1, 5", "there is no goods 77777"},
        {"economy/task.csv", "900, 2, , kill|1|5, gold|1", "there is no condition kill"},
        {"economy/libao.csv", "9, 4|10", "friendship"},
        {"skills/nrskill.csv", "77777, 1", "there is no skill 77777"},
        {"skills/act/slip.yaml", "- {Id: 77777, actSteps: {1: {ActKey: attack, ActValue: 1}}}", "must set attack to 0"},
        {"skills/act/slip2.yaml", "- {Id: 77778, actSteps: {1: {ItemName: dud}}}", "Prefab/Summon/dud"},
        {"world/drop/slip2.yaml", "- {id: 77778, items: [{id: 1, type: 1, modelId: dud}]}", "Prefab/Drop/dud"},
        {"world/drop/slip.yaml", "- {id: 77777, items: [{id: 1, type: 6, goods_id: 11001}]}", "needs a probability"},
        {"world/map/slip.yaml",
         "- {id: 77, maps: [{id: 1, type: 2, areas: [{id: 1, monsters: [{id: 1001, level: 999, num: 1, times: 1}]}]}]}",
         "there is no monster 1001 of level 999"},
        {"goods/goodsBasic/slip.yaml", "- {goods_id: 77000, type: 6, subtype: 9}",
         "there is no deComposeequip row 6_9_1"},
    };
    std::vector<std::string> places;
    for (const auto& slip : slips) {
        const std::string path = content / "tables" / slip.file;
        const std::string before = engine::ReadFileIfExists(path).value_or("");
        engine::WriteFile(path, before + slip.row + "\n");
        places.push_back(fmt::format("{}:{}:", slip.file, std::count(before.begin(), before.end(), '\n') + 1));
    }

    const std::vector<std::string> refusals = Packer(content, content.parent_path() / "baked").Run();
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_THAT(refusals, Contains(AllOf(HasSubstr(places[i]), HasSubstr(slips[i].reason))));
    }
}

}  // namespace
}  // namespace pack
