#include "engine/render/light_map.hpp"

#include "engine/render/noise.hpp"

namespace engine {
namespace {

constexpr float kGroundTop = 0.2f;
/// What begins higher than this shades no ground below it but for its sun shadow.
constexpr float kCoverReach = 1.7f;
constexpr float kContactShade = 0.75f;
/// Walls darken toward their foot, from this height and by this much.
constexpr float kFootHeight = 1.4f, kFootShade = 0.35f;
constexpr float kChestHeight = 1.1f;
/// Figures keep this much sun in the shade, so that they always read.
constexpr float kLeastSunOnFigures = 0.65f;
/// Figures take only some of the lamps' light, so that they keep their own colours.
constexpr float kLampsOnFigures = 0.55f;
/// White light that only figures get, which lifts them off the ground of a dark level.
constexpr float kFillOnFigures = 0.25f;
constexpr float kLowestSun = 0.1f;

Bounds BoundsOf(std::span<const Mesh> meshes) {
    Bounds bounds = meshes.empty() ? Bounds{} : meshes[0].bounds;
    for (const Mesh& mesh : meshes) bounds.Include(mesh.bounds);
    return bounds;
}

/// Eases bright light off without changing its hue, where overlapping lamps would burn the colours out.
Vec3 Softened(Vec3 light) {
    constexpr float kKnee = 0.9f, kCeiling = 1.9f;
    const float peak = std::max({light.r, light.g, light.b}), over = peak - kKnee;
    return over <= 0 ? light : light * ((kKnee + over / (1 + over / (kCeiling - kKnee))) / peak);
}

/// Blotches and fine grain that keep wide surfaces from looking blank.
float Grime(Vec2 place, int x, int y) {
    return 0.84f + 0.2f * SmoothNoise(place * 0.22f) + 0.09f * SmoothNoise(place * 1.1f) + 0.035f * Hash(x, y);
}

}  // namespace

Vec3 PointLight::On(Vec3 point, Vec3 normal) const {
    const Vec3 toLamp = position - point;
    const float squared = glm::dot(toLamp, toLamp);
    const float nearness = 1 - squared / (range * range);
    if (!(nearness > 0)) return {};
    const float facing = normal == Vec3() ? 0.6f : glm::dot(normal, toLamp) / std::sqrt(squared + 1e-4f);
    return color * (nearness * nearness * std::clamp(facing * 0.8f + 0.2f, 0.f, 1.f));
}

LightMap::LightMap(const Atmosphere& atmosphere, std::vector<PointLight> lamps, std::span<const Mesh> scenery)
    : atmosphere_(atmosphere),
      toSun_(atmosphere.ToSun()),
      sunSlope_(Vec3(toSun_.x, 0, toSun_.z) / std::max(toSun_.y, kLowestSun)),
      lamps_(std::move(lamps)),
      shadowHeights_(BoundsOf(scenery)) {
    GroundGrid cover = shadowHeights_;
    for (const Mesh& mesh : scenery) CastShadows(mesh, cover);
    picture_ = Make<Texture>(PaintGround(std::move(cover)));
}

bool LightMap::IsGround(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return a.normal.y > 0.95f && std::max({a.position.y, b.position.y, c.position.y}) < kGroundTop;
}

void LightMap::CastShadows(const Mesh& mesh, GroundGrid& cover) {
    for (size_t i = 0; i + 3 <= mesh.indices.size(); i += 3) {
        const MeshVertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
        if (IsGround(a, b, c)) continue;
        shadowHeights_.Raise(AlongSun(a.position), AlongSun(b.position), AlongSun(c.position));
        // Only a roof is broad enough to stand for the walls under it.
        const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        if (a.position.y < kCoverReach || area > 2) cover.Raise(a.position, b.position, c.position);
    }
}

std::vector<Vec3> LightMap::PoolsOfLamps() const {
    const GroundGrid& grid = shadowHeights_;
    std::vector<Vec3> pools(size_t(grid.Size().x) * grid.Size().y);
    for (const PointLight& lamp : lamps_) {
        const Vec2 below(lamp.position.x, lamp.position.z);
        const glm::ivec2 low = grid.SquareAt(below - lamp.range), high = grid.SquareAt(below + lamp.range);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 place = grid.CenterOf(x, y);
                pools[size_t(y) * grid.Size().x + x] += lamp.On({place.x, 0, place.y}, kUp);
            }
        }
    }
    return pools;
}

Image LightMap::PaintGround(GroundGrid cover) const {
    GroundGrid shade = shadowHeights_;
    shade.Ramp(0.08f, kGroundTop);
    shade.Blur(0.1f);
    cover.Ramp(kGroundTop / 2, 0.8f);
    cover.Blur(0.4f);
    cover.Blur(0.3f);

    const std::vector<Vec3> pools = PoolsOfLamps();
    const Vec3 sky = atmosphere_.Ambient(kUp), sun = atmosphere_.Sunlight() * std::max(toSun_.y, 0.f);
    Image image = Image::Filled(shade.Size().x, shade.Size().y, {});
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Vec3 light = Softened(sky + sun * (1 - shade.At(x, y)) + pools[size_t(y) * image.width + x]);
            const float open = (1 - kContactShade * cover.At(x, y)) * Grime(shade.CenterOf(x, y), x, y);
            image.At(x, y) = Color32::From(light * (open / kHeadroom));
        }
    }
    return image;
}

float LightMap::SunShare(Vec3 point, float softness) const {
    constexpr float kSlack = 0.25f;
    constexpr std::array<Vec2, 5> kTaps{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    const Vec3 beam = AlongSun(point);
    float lit = 0;
    for (const Vec2& tap : kTaps)
        lit += shadowHeights_.ValueAt(Vec2(beam.x, beam.z) + tap * softness) < point.y + kSlack;
    return lit / kTaps.size();
}

Vec3 LightMap::LampsOn(Vec3 point, Vec3 normal) const {
    Vec3 light;
    for (const PointLight& lamp : lamps_) light += lamp.On(point, normal);
    return light;
}

Vec3 LightMap::LightOn(Vec3 point, Vec3 normal) const {
    constexpr float kLift = 0.2f;
    const float open = 1 - kFootShade * (1 - Clamp01(point.y / kFootHeight));
    const float facing = glm::dot(normal, toSun_);
    const float sun = facing > 0 ? facing * SunShare(point + normal * kLift, 0.1f) : 0;
    return Softened((atmosphere_.Ambient(normal) + atmosphere_.Sunlight() * sun) * open + LampsOn(point, normal));
}

LightProbe LightMap::Probe(Vec3 feet) const {
    const Vec3 chest(feet.x, std::max(feet.y, kChestHeight), feet.z);
    return {Lerp(kLeastSunOnFigures, 1, SunShare(chest, 0.4f)), LampsOn(chest, {}) * kLampsOnFigures + kFillOnFigures};
}

}  // namespace engine
