/*
 * Loads controllers by path and keeps them, so that later loads of the same path share one
 * read-only copy.
 */
#include "engine/animation/animator_controller.hpp"

#include "engine/core/single.hpp"
#include "engine/data/proto.hpp"
#include "engine/io/resources.hpp"

namespace engine {
namespace {

struct LoadedControllers : Single<LoadedControllers> {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Shared<const AnimatorController>, std::less<>> byPath;
};

}  // namespace

Shared<const AnimatorController> AnimatorController::Load(std::string_view path) {
    auto& loaded = LoadedControllers::Instance().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const auto bytes = resources::Read(path, kExtension);
    // A failed read is not remembered, so the next call tries again.
    if (!bytes) return nullptr;
    const auto controller = Make<AnimatorController>(proto::Decode<AnimatorController>(*bytes, path));
    return loaded.emplace(path, controller).first->second;
}

}  // namespace engine
