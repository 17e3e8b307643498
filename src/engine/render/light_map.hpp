#pragma once

#include <span>

#include "engine/render/ground_grid.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// A lamp as it stood when the level was lit.
struct PointLight {
    Vec3 position;
    Vec3 color;
    float range;

    /// What a surface there receives; with a zero normal, from whichever side.
    Vec3 On(Vec3 point, Vec3 normal) const;
};

/// What reaches a figure at some place.
struct LightProbe {
    float sunShare = 1;
    Vec3 lamps;
};

/// The light of a level's standing scenery, worked out once: long sun shadows, shade at the foot of things, pools of
/// lamp light and grime. The ground reads it from a picture; everything else asks for single points.
class LightMap {
public:
    /// The picture stores light divided by this, so that it can be brighter than white.
    static constexpr float kHeadroom = 2.5f;

    /// `scenery` is in world space.
    LightMap(const Atmosphere& atmosphere, std::vector<PointLight> lamps, std::span<const Mesh> scenery);

    /// Whether a triangle of scenery is ground, low and level, and so lit by the picture.
    static bool IsGround(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);

    Texture& Picture() const { return *picture_; }
    Vec2 UvAt(Vec3 point) const { return (Vec2(point.x, point.z) - shadowHeights_.Origin()) / shadowHeights_.Extent(); }

    Vec3 LightOn(Vec3 point, Vec3 normal) const;
    LightProbe Probe(Vec3 feet) const;

private:
    /// Where the sunbeam through that point meets the ground, with the point's height as its y.
    Vec3 AlongSun(Vec3 point) const { return point - sunSlope_ * point.y; }
    float SunShare(Vec3 point, float softness) const;
    Vec3 LampsOn(Vec3 point, Vec3 normal) const;
    void CastShadows(const Mesh& mesh, GroundGrid& cover);
    std::vector<Vec3> PoolsOfLamps() const;
    Image PaintGround(GroundGrid cover) const;

    Atmosphere atmosphere_;
    Vec3 toSun_, sunSlope_;
    std::vector<PointLight> lamps_;
    /// For each sunbeam, the height of the first thing that it strikes.
    GroundGrid shadowHeights_;
    Shared<Texture> picture_;
};

}  // namespace engine
