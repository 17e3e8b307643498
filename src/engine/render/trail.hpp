#pragma once

#include <deque>

#include "engine/render/renderer.hpp"

namespace engine {

/// A ribbon that narrows and fades along the path its node has just taken: tracers, rocket smoke, sword sweeps.
class Trail final : public Renderer {
public:
    /// Seconds for which a point of the path stays.
    float time = 0.1f;
    float width = 0.1f;
    /// The width at the tail over the width at the head.
    float taper = 0.2f;

    Trail() { material.shader = Shader::Additive; }

    /// Forgets the path, as after a jump.
    void Clear() { points_.clear(); }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void Describe(Fields& field) override;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    // The path begins where the node starts, not where it was made.
    void WhenStarted() override { Record(); }
    void WhenDisabled() override;
    void AfterFrame() override { Record(); }
    void Record();

    std::deque<Point> points_;
};

}  // namespace engine
