#pragma once

#include "engine/scene/loop.hpp"
#include "engine/scene/node.hpp"
#include "engine/services/device.hpp"

namespace support {

/// Loads the first scene, with the game's main object emptied. Answers with its node, which
/// start-up activates at the hand-over.
engine::Node& LoadFirstScene(engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop);

/// The same, and runs it for a second. Tells whether the hand-over came.
bool StartUp(engine::RuntimePlatform platform = engine::RuntimePlatform::Desktop);

}  // namespace support
