/*
 * Computes the sprite pictures from formulas, one cell for each shape in a single row, in the
 * order of the enum. `DrawSpriteSheet` turns texels into shape points and `SpriteUv` goes the
 * other way, so the two must keep the same layout and fill.
 */
#include "engine/render/sprite_sheet.hpp"

#include "engine/render/noise.hpp"

namespace engine {
namespace {

constexpr int kCell = 96;
// Counted from the names, so a new shape needs a name to get a cell.
constexpr int kShapeCount = NamesOf(SpriteShape{}).size();
/// The share of a cell that its shape spans; the rest keeps neighbours from bleeding in.
constexpr float kFill = 0.96f;

// 1 well inside, 0 from the edge outwards, with a smooth slope between. An edge of 1 and softness
// of 0.6 give 0.5 at a distance of 0.7.
float Inside(float distance, float edge, float softness) {
    return 1 - glm::smoothstep(edge - softness, edge, distance);
}

float Opacity(SpriteShape shape, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 away = glm::abs(point);
    const float glow = std::pow(std::max(1 - radius, 0.f), 2.f);
    switch (shape) {
        case SpriteShape::Glow: return glow * 1.3f;
        case SpriteShape::Disc: return Inside(radius, 1, 0.6f);
        case SpriteShape::Ring: return Inside(radius, 1, 0.06f) * std::pow(glm::smoothstep(0.55f, 0.94f, radius), 3.f);
        // Adding roots bends the sides inwards: the outline passes near (1, 0) but only near
        // (0.25, 0.25) on the diagonal, which leaves four points.
        case SpriteShape::Star: return Inside(std::sqrt(away.x) + std::sqrt(away.y), 1.02f, 0.3f) + glow * 0.6f;
        case SpriteShape::Smoke:
            return Inside(radius + 0.35f * SmoothNoise(point * 2.5f), 1, 0.6f) *
                   (0.7f + 0.3f * SmoothNoise(point * 4.f));
        case SpriteShape::Flame:
            // The half-width shrinks as y grows, from 1.04 at -1 through 0.62 at 0 to 0.2 at 1, so
            // the round form becomes a drop.
            return Inside(glm::length(Vec2(point.x / (0.62f - point.y * 0.42f), point.y)), 1, 0.4f);
        case SpriteShape::Chip: return Inside(std::max(away.x + point.y * 0.3f, away.y), 0.7f, 0.08f);
        case SpriteShape::Splat: return Inside(radius * 0.8f + 0.6f * SmoothNoise(point * 3.2f + 7.f), 0.8f, 0.06f);
        case SpriteShape::Cross:
            return Inside(std::min(away.x, away.y), 0.3f, 0.06f) * Inside(std::max(away.x, away.y), 0.9f, 0.06f);
    }
    return 0;
}

}  // namespace

Image DrawSpriteSheet() {
    Image sheet = Image::Filled(kCell * kShapeCount, kCell, {});
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // Samples the middle of each texel. Dividing by the fill puts the cell's border at
            // about 1.04, just outside the shape.
            const Vec2 point = ((Vec2(x % kCell, y) + 0.5f) * (2.f / kCell) - 1.f) / kFill;
            sheet.At(x, y) = Color32::From(Vec3(1), Opacity(SpriteShape(x / kCell), point));
        }
    }
    return sheet;
}

Vec2 SpriteUv(SpriteShape shape, Vec2 point) {
    // Points -1 and 1 land at 0.02 and 0.98 of the cell.
    const Vec2 within = point * (kFill / 2) + 0.5f;
    return {(float(shape) + within.x) / kShapeCount, within.y};
}

}  // namespace engine
