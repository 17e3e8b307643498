#pragma once

#include <array>

#include "framework/singleton.hpp"

namespace Loomkit {

/// The layers of the canvas, from back to front.
enum class ELayer { SceneLayer = 1, ToolLayer, WindowLayer, AlertLayer, GuideLayer, TopLayer, LoadingLayer };

/// Keeps one child of the canvas for each layer, and puts windows into them.
class LayersManager final : public Singleton<LayersManager> {
public:
    /// Makes the layers that the canvas lacks, and puts all in order.
    void Init(Node& canvas);
    /// The child fills the layer. Does nothing before `Init`.
    void AddChildToLayer(ELayer layer, Node& child) const;

private:
    std::array<Ref<Node>, static_cast<size_t>(ELayer::LoadingLayer)> layers_;
    bool _inited = false;
};

}  // namespace Loomkit
