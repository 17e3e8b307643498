#pragma once

#include "engine/render/renderer.hpp"
#include "engine/render/sprite_sheet.hpp"

namespace engine {

/// Emits and moves small fading pictures. Ranges are [least, most]; lengths grow with the node's scale. Its chance
/// is its own, so effects never disturb the game's random numbers.
class ParticleSystem final : public Renderer {
public:
    /// Where particles start and where they head: out of a cone along z, out of a ball, outward in the x-z plane,
    /// or along z from anywhere in a box.
    enum class Emitter { Cone, Sphere, Circle, Box };
    /// Particles face the camera, lie in the node's x-z plane, or are drawn out along their path.
    enum class Facing { Camera, Flat, Motion };

    friend constexpr auto NamesOf(Emitter) { return std::array{"cone", "sphere", "circle", "box"}; }
    friend constexpr auto NamesOf(Facing) { return std::array{"camera", "flat", "motion"}; }

    /// Seconds for which it emits, after `delay`.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool playsWhenEnabled = true;
    /// Particles at the start of each run, and per second during it.
    int burst = 0;
    float rate = 0;

    Emitter emitter = Emitter::Cone;
    float radius = 0;
    /// Degrees between the cone's axis and its side.
    float spread = 20;
    Vec3 box{1};
    /// Particles move with the node instead of staying behind in the world.
    bool follows = false;

    Vec2 life{0.5f};
    Vec2 speed{0};
    Vec2 size{0.3f};
    /// Degrees at birth, and degrees a second.
    Vec2 angle{0, 360};
    Vec2 spin{0};
    /// Downward acceleration, and the share of speed lost in a second.
    float gravity = 0;
    float drag = 0;

    SpriteShape shape = SpriteShape::Glow;
    Facing facing = Facing::Camera;
    /// With `Facing::Motion`, the length over the width.
    float stretch = 4;
    /// Draws a particle that many of its radii nearer the camera, so that the ground does not cut a large one off.
    float nearer = 0;
    /// The size at death over the size at birth.
    float growth = 1;
    /// Spread evenly over a particle's life. With none, it is white and fades out.
    std::vector<Color> colors;

    ParticleSystem() { material.shader = Shader::Additive; }

    /// Starts a run from its beginning; living particles go on.
    void Play();
    /// Ends the emitting; living particles go on.
    void Stop();
    void Clear();
    /// True while it emits or has living particles.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;
    void Paint(Painter& painter) override;
    void Describe(Fields& field) override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, life, size, angle, spin;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void AfterFrame() override;

    void Restart();
    void Age(float seconds);
    void Emit(float seconds);
    void Spawn(int count, const Mat4& space);
    Ray Launch();
    float Chance(Vec2 range = {0, 1});
    Color ColorAt(float progress) const;
    float Scale() const;

    std::vector<Particle> particles_;
    /// Where `Play` was called, until its burst is out.
    std::optional<Mat4> playedAt_;
    float clock_ = 0;
    float owed_ = 0;
    uint32_t seed_ = Identity().slot * 7919 + 1;
    bool emitting_ = false;
    bool burstDue_ = false;
};

}  // namespace engine
