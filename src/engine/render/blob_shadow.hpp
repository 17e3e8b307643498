#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"

namespace engine {

class Painter;

/// A soft dark spot on the ground straight below its node, however high that is.
class BlobShadow final : public Component {
public:
    float radius = 0.55f;
    float strength = 0.55f;
    /// It shows nothing while its node is on one of these layers.
    LayerMask ignoredLayers = 0;

    void Paint(Painter& painter) const;
    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace engine
