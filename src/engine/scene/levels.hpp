#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/shared.hpp"

namespace engine {

/// A level on its way in.
struct LevelLoad {
    std::string name;
    float progress = 0;
    bool isDone = false;
    /// While false, the load waits at progress 0.9 with the old level still standing.
    bool mayActivate = true;
};

/// Replaces the scene by a level, the built-in resource "Levels/NAME". Only kept roots survive.
class Levels {
public:
    /// Takes a few frames. A missing level is a logged error, and the load ends with an empty scene.
    static Shared<LevelLoad> Load(std::string_view name);
    /// Adds the level's roots to the scene at once, as for the first level. Throws when it is missing.
    static void LoadNow(std::string_view name);

    /// True from `Load` until the last asked-for level stands.
    static bool IsLoading();
    static const std::string& Current();
    /// Raised when a level's nodes have been created, before they start.
    static Event<const std::string&>& Loaded();

private:
    friend class Loop;

    static void Advance();
};

}  // namespace engine
