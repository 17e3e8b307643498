/*
 * Bakes the layer names, then the templates and the levels, by expanding each YAML source into
 * plain nodes and compiling those. One `Expander` serves all sources, so a piece loaded for one is
 * at hand for the next. Levels also pass through the steps that `LevelStep` objects put into a
 * shared map; a step must be there before a level is compiled, or that level goes without it.
 */
#include "pack/level_step.hpp"
#include "pack/templates/compiler.hpp"

namespace pack {
namespace {

std::map<std::string_view, LevelStep::Work>& LevelSteps() {
    // Made on first use, since a `LevelStep` in another file may be constructed before this file's
    // globals. Steps run in the order of their names, and a second one of the same name replaces
    // the first. The keys are views, so the names must outlive the map.
    static std::map<std::string_view, LevelStep::Work> steps;
    return steps;
}

engine::LayerNames BakeLayers(Packer& packer) {
    const fs::path source = (packer.Shipped() ? *packer.Shipped() : packer).Content() / "layers.txt";
    // Without the file there are no layers, and the compiler then refuses a `layer` key.
    if (!fs::exists(source)) return {};
    const std::string text = ReadText(source);
    packer.WriteResource("layers.txt", text);
    return engine::ParseLayerNames(text);
}

void BakeTemplates(Packer& packer) {
    const engine::LayerNames layers = BakeLayers(packer);
    Expander expander(packer);

    packer.ForEach(packer.Sources("templates", ".yaml"), [&](const fs::path& source) {
        const std::string name = packer.NameOf(source, "templates");
        packer.Declare("template", name);
        std::vector<PlainNode> roots(1);
        roots[0] = expander.ExpandTemplate(Tree::Load(source));
        // The root is named after the file, whatever `name` its source gives.
        roots[0].name = source.stem();
        packer.WriteResource(name + std::string(engine::Template::kExtension),
                             CompileTemplate(roots, layers, packer).Encode());
    });

    // A level that is refused takes its doors and areas with it.
    const auto lost = [&](const fs::path& source) {
        return std::vector<Asset>{{"level", packer.NameOf(source, "levels")}};
    };
    packer.ForEach(
        packer.Sources("levels", ".yaml"),
        [&](const fs::path& source) {
            const std::string name = packer.NameOf(source, "levels");
            packer.Declare("level", name);
            const engine::Template level = CompileLevel(packer, expander, layers, Tree::Load(source), name);
            packer.WriteResource("Levels/" + name + std::string(engine::Template::kLevelExtension), level.Encode());
        },
        lost);
}

const Baker kTemplates("templates", Stage::Templates, BakeTemplates);

}  // namespace

LevelStep::LevelStep(std::string_view name, Work work) { LevelSteps()[name] = work; }

engine::Template CompileLevel(Packer& packer, Expander& expander, const engine::LayerNames& layers, const Tree& source,
                              std::string_view name) {
    std::vector<Place> placedAt;
    engine::Template level = CompileTemplate(expander.ExpandLevel(source), layers, packer, &placedAt);
    // A node that a piece made is placed by the level's node that uses the piece.
    for (size_t node = 0; node < placedAt.size(); ++node) {
        const int parent = level.nodes[node].parent;
        if (placedAt[node].file != source.Where().file && parent >= 0) placedAt[node] = placedAt[parent];
    }
    for (const auto& [stepName, work] : LevelSteps()) work(packer, name, level, placedAt);
    return level;
}

}  // namespace pack
