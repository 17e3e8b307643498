/*
 * Works through a queue of loads from the front, one step for each call of `Advance`. The first
 * step reads and decodes the level into `next`; a later one, once the load may activate, clears
 * the scene and creates the new roots. A load therefore takes at least two calls, and `LoadNow`
 * bypasses the queue.
 */
#include "engine/scene/levels.hpp"

#include <deque>

#include "engine/io/resources.hpp"
#include "engine/scene/template.hpp"
#include "engine/scene/world.hpp"

namespace engine {
namespace {

constexpr float kReadProgress = 0.9f;

struct LevelState : Single<LevelState> {
    std::deque<Shared<LevelLoad>> loads;
    Template next;
    std::string current;
    Event<const std::string&> loaded;
};

Template ReadLevel(std::string_view name) {
    const std::string path = fmt::format("Levels/{}", name);
    const auto bytes = resources::Read(path, Template::kLevelExtension);
    if (!bytes) throw Error("There is no level \"{}\"", name);
    return Template::Decode(*bytes, path);
}

void Enter(std::string_view name, const Template& level) {
    LevelState& state = LevelState::Instance();
    // Set before the roots are made, so code that runs during their creation already reads the new
    // name.
    state.current = name;
    InstantiateRoots(level);
    state.loaded(state.current);
}

}  // namespace

Shared<LevelLoad> Levels::Load(std::string_view name) {
    return LevelState::Instance().loads.emplace_back(Make<LevelLoad>(LevelLoad{std::string(name)}));
}

void Levels::LoadNow(std::string_view name) { Enter(name, ReadLevel(name)); }
bool Levels::IsLoading() { return !LevelState::Instance().loads.empty(); }
const std::string& Levels::Current() { return LevelState::Instance().current; }
Event<const std::string&>& Levels::Loaded() { return LevelState::Instance().loaded; }

void Levels::Advance() {
    LevelState& state = LevelState::Instance();
    if (state.loads.empty()) return;

    const Shared<LevelLoad> load = state.loads.front();
    if (load->progress < kReadProgress) {
        // Set before the read, which may throw. The next call then moves on with an empty template
        // instead of reading again.
        load->progress = kReadProgress;
        state.next = ReadLevel(load->name);
    } else if (load->mayActivate) {
        World::Instance().DestroyRoots(false);
        // The exchange empties `next`, so a later load whose read fails cannot bring this level
        // back.
        Guarded(nullptr, [&] { Enter(load->name, std::exchange(state.next, {})); });
        load->progress = 1;
        load->isDone = true;
        state.loads.pop_front();
    }
}

}  // namespace engine
