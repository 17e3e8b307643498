#pragma once

#include "engine/ui/rect.hpp"
#include "engine/ui/touch/hit_filter.hpp"

namespace engine::canvas {

/// The top of a tree of rectangles, as large as the screen. Its node also carries a `ui::Root`.
class Canvas final : public Component {
private:
    void WhenCreated() override { LayOut(); }
    void AfterFrame() override { LayOut(); }

    void LayOut();
};

/// Lets touches reach a canvas, for as long as it is enabled.
class Raycaster final : public ui::HitFilter {
public:
    bool Admits(Vec2) const override { return IsEnabled(); }
};

/// Shows what is below its node, and lets it be hit, only inside the node's rectangle.
class Mask : public ui::HitFilter {
public:
    bool Admits(Vec2 screenPoint) const final { return IsRaycastLocationValid(screenPoint); }
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const;

    /// Told by the node's rectangle.
    virtual void Clip(const ui::Rect& rect);
};

}  // namespace engine::canvas
