/*
 * Small value types for points in two and three dimensions, with whole or fractional coordinates.
 * The whole-number ones compare and add field by field, while the fractional ones convert to the
 * engine's vectors, do their arithmetic there and convert back. They have no constructors, so
 * braces fill the fields in declared order.
 */
#pragma once

#include "engine/core/maths.hpp"

namespace Loomkit {

// The path search uses it for a tile, with the row in `X` and the column in `Y`, and also for the
// offset to a neighbour. Swapping the two would change the tile's key.
struct Point2 {
    int X = 0, Y = 0;

    static Point2 CreatePoint(int x, int y) { return {x, y}; }
    static Point2 Zero() { return {0, 0}; }
    static Point2 One() { return {1, 1}; }

    bool Equals(Point2 other) const { return *this == other; }
    // Compares every field, so a field added later is covered too; `!=` follows from it.
    bool operator==(const Point2&) const = default;
    Point2 operator+(Point2 other) const { return {X + other.X, Y + other.Y}; }
    // Nothing is clamped: (0, 0) minus (1, 1) is (-1, -1), so a result may lie off a grid.
    Point2 operator-(Point2 other) const { return {X - other.X, Y - other.Y}; }
};

struct Point3 {
    int X = 0, Y = 0, Z = 0;

    static Point3 CreatePoint(int x, int y, int z) { return {x, y, z}; }
    static Point3 Zero() { return {0, 0, 0}; }
    static Point3 One() { return {1, 1, 1}; }

    bool Equals(Point3 other) const { return *this == other; }
    bool operator==(const Point3&) const = default;
    Point3 operator+(Point3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    Point3 operator-(Point3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
};

// Unlike `Point2` it has no `==`, so comparing two of them does not compile.
struct PointF2 {
    float X = 0, Y = 0;

    static PointF2 CreatePoint(float x, float y) { return {x, y}; }
    static PointF2 CreatePoint(engine::Vec2 vector) { return {vector.x, vector.y}; }
    static PointF2 Zero() { return {0, 0}; }
    static PointF2 One() { return {1, 1}; }

    engine::Vec2 Vector2() const { return {X, Y}; }
    /// The depth follows y, so that what stands lower on a flat map is in front.
    engine::Vec3 Vector3() const { return {X, Y, Y}; }
    // The sum goes through the two-component vector, as the three-component one would only repeat
    // y.
    PointF2 operator+(PointF2 other) const { return CreatePoint(Vector2() + other.Vector2()); }
    PointF2 operator-(PointF2 other) const { return CreatePoint(Vector2() - other.Vector2()); }
};

// Here `Vector3` keeps the point's own depth: (1, 2, 3) stays as it is, whereas a `PointF2` of (1,
// 2) becomes (1, 2, 2). `Vector2` drops `Z`.
struct PointF3 {
    float X = 0, Y = 0, Z = 0;

    static PointF3 CreatePoint(float x, float y, float z) { return {x, y, z}; }
    static PointF3 CreatePoint(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    static PointF3 Zero() { return {0, 0, 0}; }
    static PointF3 One() { return {1, 1, 1}; }

    engine::Vec2 Vector2() const { return {X, Y}; }
    engine::Vec3 Vector3() const { return {X, Y, Z}; }
    PointF3 operator+(PointF3 other) const { return CreatePoint(Vector3() + other.Vector3()); }
    PointF3 operator-(PointF3 other) const { return CreatePoint(Vector3() - other.Vector3()); }
};

}  // namespace Loomkit
