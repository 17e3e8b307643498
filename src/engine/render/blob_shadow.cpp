/*
 * Draws an unlit disc at a fixed height under its node, and is in the stage's list of shadows only
 * while enabled.
 */
#include "engine/render/blob_shadow.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(BlobShadow);

namespace {

/// Just above pavements.
constexpr float kHeight = 0.1f;
/// What waits below this depth casts nothing.
constexpr float kBuried = -1;

}  // namespace

void BlobShadow::Paint(Painter& painter) const {
    const Vec3 at = Host().Position();
    // A node at exactly -1 still casts its shadow.
    if (at.y < kBuried || (ignoredLayers & MaskOf(Host().Layer()))) return;
    // Only the x scale counts, so the disc stays round under uneven scaling: 0.55 at a scale of 2
    // reaches 1.1.
    const float reach = radius * Host().WorldScale().x;
    painter.AddSprite(SpriteShape::Disc, {at.x, kHeight, at.z}, kRight * reach, kForward * reach,
                      {0.02f, 0.02f, 0.06f, strength}, Shader::Unlit);
}

void BlobShadow::Describe(Fields& field) {
    field("radius", radius);
    field("strength", strength);
}

void BlobShadow::WhenEnabled() { Stage::Instance().shadows.push_back(this); }

void BlobShadow::WhenDisabled() { std::erase(Stage::Instance().shadows, this); }

}  // namespace engine
