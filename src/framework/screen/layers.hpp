#pragma once

#include "engine/scene/layers.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// The engine's numbers of the layers that the framework uses; all 0 until `Init`.
struct Layers final : Singleton<Layers> {
    int Water = 0, UI = 0, TopUI = 0, TouchUI = 0, HUD = 0, Video = 0;

    void Init() {
        Water = engine::LayerNamed("Water");
        UI = engine::LayerNamed("UI");
        TopUI = engine::LayerNamed("TopUI");
        TouchUI = engine::LayerNamed("TouchUI");
        HUD = engine::LayerNamed("HUD");
        Video = engine::LayerNamed("Video");
    }
};

}  // namespace Loomkit
