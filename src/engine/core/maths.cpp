/*
 * Works out colours, curves, interpolation and rotations, with angles in degrees. Nothing is kept
 * between calls; the caller of `SmoothDamp` holds its velocity. Interpolation clamps its fraction
 * through `Clamp01`, and `Normalized` turns vectors too short to divide by into zero, which
 * `LookRotation` tests for.
 */
#include "engine/core/maths.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

float Wrap360(float degrees) {
    // `floor` rather than truncation brings negative angles up: -90 / 360 floors to -1, giving
    // 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // Rounding leaves tiny negative angles just under a full turn.
    return wrapped > 359.9999f ? 0 : wrapped;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return {};
    uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all were digits. Eight of them just fill 32 bits.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size()) return {};
    return hex.size() == 6 ? Rgb(bits) : Rgb(bits >> 8, (bits & 255) / 255.f);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than `time`, so the division below is never by zero. Of two
    // keys at the same time the later one wins once that time is reached.
    const auto next = std::find_if(keys.begin(), keys.end(), [&](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return next->y;
    const Vec2 previous = next[-1];
    return next == keys.end() ? previous.y : Lerp(previous.y, next->y, (time - previous.x) / (next->x - previous.x));
}

float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20. Exactly
    // opposite angles give 180.
    const float turn = Wrap360(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds) {
    // `smoothTime` must be above zero. This is the spring's exact solution, so two half steps end
    // where one whole step does, but for rounding.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);
    // Taken from the old velocity, so it must come before the velocity is updated.
    const Vec3 pull = (velocity + (from - to) * stiffness) * seconds;
    velocity = (velocity - pull * stiffness) * decay;
    return to + (from - to + pull) * decay;
}

Quat RotateTowards(Quat from, Quat to, float degrees) {
    // The dot product is the cosine of half the angle. Its sign is dropped because q and -q are
    // the same rotation, and rounding above 1 would make `acos` return NaN.
    const float apart = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.f)));
    return apart <= degrees || apart == 0 ? to : Slerp(from, to, degrees / apart);
}

bool NearlyEqual(Vec3 a, Vec3 b) { return SquaredLength(a - b) < 1e-10f; }
float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

Vec2 Normalized(Vec2 vector) { return Normalized(Vec3(vector, 0)); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerOf(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // With the turn order of `Euler`, z ends up with y = -sin(pitch). The result lies within 90
    // degrees of level before wrapping, so a pitch of -30 is returned as 330.
    const double pitch = std::asin(std::clamp(-axes[2].y, -1.0, 1.0));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    const bool locked = std::abs(axes[2].y) > 0.9999999;
    // When locked, z has almost no x or z part left to measure, so yaw is read from where x went.
    const double yaw = locked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = locked ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to `forward`. Looking straight up, x stays `kRight`; the other
    // branch serves a `forward` close to the x axis, where `kRight` would leave little after the
    // subtraction.
    if (x == Vec3(0)) x = std::abs(z.x) < 0.9f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
