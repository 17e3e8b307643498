#pragma once

#include <map>

#include "engine/core/single.hpp"
#include "engine/ui/drawing/panel_mesh.hpp"

namespace engine::ui {

/// Keeps a mesh for every shown panel. It runs just before a frame is drawn, so with no display it costs nothing.
class Composer final : public Object, public Single<Composer> {
public:
    Composer();

    void Compose();

    /// How often the geometry of a panel has been built.
    int BuildCount() const { return buildCount_; }
    /// The batches of the last composed frame, in drawing order.
    const std::vector<const Batch*>& batches() const { return batches_; }

private:
    using Meshes = std::map<const Panel*, PanelMesh>;

    void ComposeOnce();
    void ComposeRoot(const Root& root, Meshes& previous);

    Meshes meshes_;
    std::vector<const Batch*> batches_;
    int buildCount_ = 0;
};

}  // namespace engine::ui
