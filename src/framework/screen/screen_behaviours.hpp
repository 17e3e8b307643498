#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/rect_transform.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Scales a rectangle, in its proportions, until it covers the screen.
class FullRectBehaviour final : public engine::Component {
public:
    Ref<engine::canvas::RectTransform> Rect;

    void Describe(engine::Fields& field) override;

private:
    void WhenStarted() override;
};

/// Shrinks the particle systems below it on a screen that is narrower than the design.
class UIParticleScale final : public engine::Component {
private:
    struct ScaleData {
        Ref<Node> TF;
        Vec3 Scale{1};
    };

    void WhenCreated() override;
    void WhenStarted() override;

    std::vector<ScaleData> _scaleDatas;
};

/// A mask whose rectangle lets touches through, while those around it are caught.
class HoleMask final : public engine::canvas::Mask {
public:
    bool IsRaycastLocationValid(Vec2 sp) const override;
};

}  // namespace Loomkit
