#include "engine/io/files.hpp"
#include "engine/scene/layers.hpp"
#include "fuzz/target.hpp"
#include "game/base/records/act_records.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/data/table.hpp"
#include "pack/source/formula.hpp"
#include "pack/tables/table_reader.hpp"
#include "pack/templates/compiler.hpp"
#include "support/engine_test.hpp"

namespace fuzz {
namespace {

using namespace nightreap;

/// What the first byte of an input makes of the rest, and a shipped source for each.
enum Source : char { kHits, kGoods, kTexts, kTemplate, kLevel, kSum, kSources };

constexpr const char* kSeeds[] = {
    "tables/skills/hit.yaml",
    "tables/goods/goodsBasic/guns.yaml",
    "texts/common.csv",
    "templates/Prefab/HUD/BetWindow.yaml",
};

/// A table's rows, read as the packer reads them.
template <class Table>
void ReadTable(pack::Packer& packer, const pack::Tree& rows, std::string_view keyPattern) {
    Table table;
    pack::TableReader reader(packer, keyPattern);
    reader.rowRead = [](const std::string&, const pack::Place&) {};
    reader.ReadTable(rows, &table, engine::proto::kTypeOf<Table>);
}

/// A level of floors and walls, for the navigation.
constexpr std::string_view kSampleLevel = R"(- {name: ground, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
- {name: wall, at: [5, 1, 0], rotate: 30, BoxCollider: {size: [1, 2, 8]}}
- each: {i: 0..3}
  name: crate$i
  at: ['${i * 4 - 6}', 0.5, 8]
  children: [{name: lid, at: [0, 0.5, 0], BoxCollider: {size: [1, 0.1, 1]}}]
)";

void Read(pack::Packer& packer, Source source, const std::string& text) {
    static const engine::LayerNames layers = engine::ParseLayerNames(pack::ReadText(packer.Content() / "layers.txt"));
    const std::string file = (packer.Content() / "fuzz.yaml").string();
    switch (source) {
        case kHits: return ReadTable<TableById<HitVO>>(packer, pack::ParseYamlTable(text, {file, 1}), "${Id}");
        case kGoods:
            return ReadTable<TableById<GoodsBasic>>(packer, pack::ParseYamlTable(text, {file, 1}), "${goods_id}");
        case kTexts:
            return ReadTable<engine::OrderedMap<std::string, std::string>>(packer,
                                                                           pack::ParseCsvTable(text, file, true), {});
        case kTemplate: {
            pack::Expander expander(packer);
            pack::CompileTemplate({expander.ExpandTemplate(pack::Tree::Parse(text, file))}, layers, packer);
            return;
        }
        case kLevel: {
            pack::Expander expander(packer);
            pack::CompileLevel(packer, expander, layers, pack::Tree::Parse(text, file), "fuzz");
            return;
        }
        default: {
            pack::FormulaScope scope;
            scope.values = {{"level", "3"}, {"name", "gun"}};
            pack::ExpandFormulas(text, scope);
            pack::Scope variables;
            variables.DefineAll(pack::Tree::Parse("{level: 3, name: gun}", file));
            variables.Resolve(pack::Tree::At({file, 1}, pack::Tree::Kind::Null).WithText("${" + text + "}"));
        }
    }
}

}  // namespace

/// The packer's readers of tables, templates, levels and sums. The first byte picks the reader.
Reader PackerSources() {
    const pack::fs::path project = support::ProjectFolder();
    Reader reader;
    for (size_t source = 0; source < std::size(kSeeds); ++source) {
        reader.seeds.push_back(char(source) + engine::ReadFile(project / "content" / kSeeds[source]));
    }
    reader.seeds.push_back(char(kLevel) + std::string(kSampleLevel));
    reader.seeds.push_back(char(kSum) + std::string("round(level * 1.5 + max(2, -3) ^ 2) % 7 > 1 ? pick(2, 4, 5) : 0"));
    reader.read = [project](std::string_view input) {
        if (input.empty()) return;
        // Its pieces and theme are the shipped ones. It is never run, so nothing is baked but what the readers write,
        // and a new one for each input keeps no refusals from the last.
        pack::Packer packer(project / "content", pack::fs::path(support::TestFolder()) / "baked");
        try {
            Read(packer, Source(uint8_t(input[0]) % kSources), std::string(input.substr(1)));
        } catch (const pack::ContentError& error) {
            // A refusal at its place is a sound answer.
            throw engine::Error("{}", error.what());
        }
    };
    return reader;
}

}  // namespace fuzz
