/*
 * Loads the boot level, strips the game's manager from its main object, and reports whether a
 * second of frames activates that object.
 */
#include "support/start_up.hpp"

#include "engine/scene/levels.hpp"
#include "game/base/main_manager.hpp"

namespace support {

engine::Node& LoadFirstScene(engine::RuntimePlatform platform) {
    engine::Device::Instance().platform = platform;
    engine::Levels::LoadNow("boot");
    for (const auto& root : engine::Node::Roots()) {
        if (root->name != "NightreapMain") continue;
        // Taken off before StartUp runs any frames, so activating the node does not start the
        // game.
        if (const auto main = root->Get<nightreap::MainManager>()) main->Remove();
        return *root;
    }
    throw engine::Error("The first scene has no main object");
}

bool StartUp(engine::RuntimePlatform platform) {
    const engine::Node& main = LoadFirstScene(platform);
    engine::Loop::RunFor(1);
    return main.IsActive();
}

}  // namespace support
