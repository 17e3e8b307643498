/*
 * Computes sun and ambient colour from an atmosphere, and keeps the stage's set of lights in step
 * with the enabled components: both kinds join `Stage::lights` on enabling and leave it on
 * disabling.
 */
#include "engine/render/lighting.hpp"

#include "engine/render/image.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(Lighting);
REGISTER_COMPONENT(Lamp);

Vec3 Atmosphere::Sunlight() const { return RgbOf(sun) * sunStrength; }

// A normal straight up takes pure sky and one straight down pure ground; a level or zero normal
// has y 0, hence 0.5, an even mix.
Vec3 Atmosphere::Ambient(Vec3 normal) const { return glm::mix(RgbOf(ground), RgbOf(sky), normal.y * 0.5f + 0.5f); }

void Lighting::Describe(Fields& field) {
    field("sunAngles", atmosphere.sunAngles);
    field("sun", atmosphere.sun);
    field("sunStrength", atmosphere.sunStrength);
    field("sky", atmosphere.sky);
    field("ground", atmosphere.ground);
    field("rim", atmosphere.rim);
    field("fog", atmosphere.fog);
    field("fogRange", atmosphere.fogRange);
    field("vignette", atmosphere.vignette);
}

void Lighting::WhenEnabled() { Stage::Instance().lights.Add(*this); }

void Lighting::WhenDisabled() { Stage::Instance().lights.Remove(*this); }

void Lamp::Describe(Fields& field) {
    field("color", color);
    field("intensity", intensity);
    field("range", range);
}

void Lamp::WhenEnabled() { Stage::Instance().lights.Add(*this); }

void Lamp::WhenDisabled() { Stage::Instance().lights.Remove(*this); }

}  // namespace engine
