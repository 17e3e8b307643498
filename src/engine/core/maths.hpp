#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>
#include <vector>

// Space is left-handed: x right, y up, z forward. Angles are degrees; positive yaw turns z toward x.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// From "rrggbb" or "rrggbbaa", with or without "#".
    static std::optional<Color> Parse(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Straight lines through (time, value) keys in rising order of time; level beyond both ends, 0 with no keys.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

float Clamp01(float value);

/// All of these clamp `t` to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);

/// The shortest turn from one angle to the other, -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Quat RotateTowards(Quat from, Quat to, float degrees);
/// Moves on by `seconds` along a critically damped spring that takes about `smoothTime` to arrive.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds);

/// Equal below a squared distance of 1e-10.
bool NearlyEqual(Vec3 a, Vec3 b);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
float SquaredLength(Vec3 vector);
/// The unsigned angle between two vectors; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Each angle from 0 to below 360.
Vec3 EulerOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns z to `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
