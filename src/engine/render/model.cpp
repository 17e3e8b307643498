/*
 * Finds models by name, reading and decoding them from resources on first use and keeping those
 * without scenery for later calls. Failures are logged and come back as null, so callers must
 * check the model.
 */
#include "engine/render/model.hpp"

#include "engine/core/log.hpp"
#include "engine/core/single.hpp"
#include "engine/io/resources.hpp"

namespace engine {
namespace {

struct LoadedModels : Single<LoadedModels> {
    std::map<std::string, Shared<const Model>, std::less<>> byName;
};

Shared<const Model> Read(std::string_view name) {
    const std::string path = fmt::format("{}{}", Model::kFolder, name);
    try {
        const auto bytes = resources::Read(path, Model::kExtension);
        // Thrown to the handler below, so that a missing file and a damaged one end alike.
        if (!bytes) throw Error("There is no model \"{}\"", name);
        return Make<Model>(Model::Decode(*bytes, fmt::format("{}{}", path, Model::kExtension)));
    } catch (const Error& error) {
        LogOnce(LogLevel::Error, error.what());
        return nullptr;
    }
}

bool HoldsScenery(const Model& model) {
    return std::any_of(model.parts.begin(), model.parts.end(), [](const Model::Part& part) { return part.isScenery; });
}

}  // namespace

std::pair<Shared<const Model>, std::string_view> Model::LoadFor(std::string_view name) {
    const size_t colon = name.find(':');
    const std::string_view item = colon == name.npos ? "" : name.substr(colon + 1);
    // "A:B" gives model "A" and item "B"; without a colon, `npos` keeps the whole name. The item
    // is a view into the caller's string and must not outlive it.
    name = name.substr(0, colon);

    auto& loaded = LoadedModels::Instance().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return {found->second, item};
    // A failed read is not kept, so the next request tries again.
    const Shared<const Model> model = Read(name);
    // Scenery is large and belongs to one level, so it goes when the level does.
    if (model && !HoldsScenery(*model)) loaded.emplace(name, model);
    return {model, item};
}

Mat4 Mirrored(const Mat4& transform) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    // The mirror is its own inverse, so the same product converts either way: a translation of (3,
    // 1, 2) becomes (-3, 1, 2), and a second pass restores it.
    return mirror * transform * mirror;
}

}  // namespace engine
