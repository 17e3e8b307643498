#pragma once

#include "engine/scene/component.hpp"

namespace engine {

/// The light and air of a place. The defaults are a neutral studio, lit from behind a camera that looks along z.
struct Atmosphere {
    /// The pitch and yaw along which sunlight travels.
    Vec2 sunAngles{35, 30};
    Color sun = Color::Rgb(0xc8bca8);
    float sunStrength = 1;
    /// Ambient light from above and from below.
    Color sky = Color::Rgb(0xa4b0c4);
    Color ground = Color::Rgb(0x5c5a60);
    /// Brightens the outlines of figures.
    Color rim = Color::Rgb(0x38465c);
    Color fog = Color::Rgb(0x12161c);
    /// The distances from the camera at which fog begins and at which it hides all.
    Vec2 fogRange{1000, 2000};
    /// How much the corners of the view darken.
    float vignette = 0;

    Vec3 ToSun() const { return -(Euler({sunAngles, 0}) * kForward); }
    Vec3 Sunlight() const;
    Vec3 Ambient(Vec3 normal) const;
};

/// Gives perspective cameras the level's atmosphere; of several, the last enabled counts.
class Lighting final : public Component {
public:
    Atmosphere atmosphere;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// A standing light. It lays a pool on the scenery, and tints the figures that pass. Enabling or disabling one has
/// the scenery lit anew, which takes a moment; moving it does not.
class Lamp final : public Component {
public:
    Color color = Color::Rgb(0xffb45e);
    float intensity = 1;
    float range = 7;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace engine
