#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// The settings of the cameras that the effect kit makes.
struct GlobalConst final : Singleton<GlobalConst> {
    static constexpr float OrthographicSize = 6.4f;
    static constexpr float VideoPlayerDepth = 40;
    static constexpr float NearClipPlane = -10;
    static constexpr float FarClipPlane = 10;
    static constexpr float UIRawImageEffectDepth = 24;
    static constexpr float UIRawImagePos = -5000;

    /// The raw-image effects made since the framework last loaded a scene.
    int UIRawImageIndex = 0;
};

}  // namespace Loomkit
