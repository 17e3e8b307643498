#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The screen is this many UI units, or 2 world units, high. One narrower than 16:9 keeps its width and is higher.
constexpr float kViewHeight = 720;

/// The screen's size in UI units.
Vec2 ViewSize();
/// Screen pixels, as touches count them, in one UI unit.
float PixelsPerUnit();
/// The window's pixels that draw one UI unit: fewer than `PixelsPerUnit` in a window smaller than the design size,
/// which shows the screen scaled down.
float DrawnPixelsPerUnit();

/// The top of a tree of widgets. It scales the tree to UI units, and its orthographic camera draws it and aims touches
/// at it. A subtree on a layer that the camera does not draw is neither drawn nor hit; layer 0 goes with its parent.
class Root final : public Component {
public:
    /// When not set, the first camera below the root.
    Ref<Camera> camera;

    /// The roots that are running, in the order of their cameras.
    static std::vector<Ref<Root>> All();

    void Describe(Fields& field) override;

private:
    void WhenCreated() override;
};

}  // namespace engine::ui
