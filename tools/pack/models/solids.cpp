/*
 * Builds the faces of solid and flat shapes from the keys of an entry. An outline in two
 * dimensions is laid level at some height to make a ring; Skin joins a stack of rings with side
 * faces and closes its ends with Lid. Box, cylinder and extrusion share Prism, the sphere and loft
 * stack their own rings, and plates, panels and discs are a lid alone. It all rests on outlines
 * going anticlockwise in x and z and on rings being listed from the bottom up, or faces would look
 * inward.
 */
#include "pack/models/solids.hpp"

namespace pack {
namespace {

using Ring = std::vector<Vec3>;

constexpr int kMostSides = 64;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The corners of a regular polygon whose flat sides touch the square from -1 to 1, anticlockwise.
Outline Polygon(int sides) {
    const float step = glm::two_pi<float>() / float(sides);
    Outline corners;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side, not a corner, at the bottom: with 4 sides the first angle is
        // -45 degrees, and dividing by cos 45 gives the corner (1, -1).
        const float angle = (float(i) + 0.5f) * step - glm::half_pi<float>();
        corners.push_back(Vec2(std::cos(angle), std::sin(angle)) / std::cos(step / 2));
    }
    return corners;
}

Outline Scaled(Outline outline, Vec2 scale) {
    for (Vec2& point : outline) point *= scale;
    return outline;
}

/// A rectangle with its corners cut off.
Outline Chamfered(Vec2 half, float cut) {
    // Without a cut the eight corners would fall together in pairs, so the plain four are used.
    if (cut <= 0) return Scaled(Polygon(4), half);
    const Vec2 in = half - cut;
    return {{in.x, -half.y}, {half.x, -in.y}, {half.x, in.y},   {in.x, half.y},
            {-in.x, half.y}, {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}};
}

Outline Inset(const Outline& outline, float distance) {
    Outline inner;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = engine::Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = engine::Normalized(outline[(i + 1) % count] - outline[i]);
        const Vec2 inward(-before.y - after.y, before.x + after.x);
        inner.push_back(outline[i] + inward * (distance / std::max(1 + glm::dot(before, after), 0.5f)));
    }
    return inner;
}

/// The outline's points are x and z.
Ring Level(const Outline& outline, float y, Vec2 shift = {}) {
    Ring ring;
    for (const Vec2& point : outline) ring.emplace_back(point.x + shift.x, y, point.y + shift.y);
    return ring;
}

/// Cuts a level ring, which may be concave, into faces that look up.
std::vector<Face> Lid(Ring ring) {
    // Positive where a, b, c turn anticlockwise in x and z.
    const auto turn = [](Vec3 a, Vec3 b, Vec3 c) { return Cross({b.x - a.x, b.z - a.z}, {c.x - b.x, c.z - b.z}); };
    const auto corner = [&](size_t i) { return ring[i % ring.size()]; };
    const auto isConvex = [&] {
        for (size_t i = 0; i < ring.size(); ++i) {
            if (turn(corner(i), corner(i + 1), corner(i + 2)) < -1e-9f) return false;
        }
        return true;
    };
    std::vector<Face> faces;
    // Cuts off one ear at a time until the rest is convex. A full round without a cut also ends
    // the loop.
    for (size_t i = 0; i < ring.size() && ring.size() > 3 && !isConvex(); ++i) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        const auto isInside = [&](Vec3 p) {
            // A corner lying on the cut from c to a blocks it too, but a and c themselves do not.
            return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0 && p != a && p != c;
        };
        if (turn(a, b, c) <= 0 || std::any_of(ring.begin(), ring.end(), isInside)) continue;
        faces.push_back({c, b, a});
        ring.erase(ring.begin() + (i + 1) % ring.size());
        // The increment wraps this to 0, to start over, since the cut may have made an ear of a
        // corner passed before.
        i = size_t(-1);
    }
    faces.emplace_back(ring.rbegin(), ring.rend());
    return faces;
}

/// Joins rings, listed from the bottom up, and closes the ends that the entry does not leave open.
std::vector<Face> Skin(const std::vector<Ring>& rings, const Entry& entry) {
    std::vector<Face> faces;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring &low = rings[level], &high = rings[level + 1];
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t next = (i + 1) % low.size();
            // Corners are matched by index, so all rings need the same count and the same starting
            // corner.
            faces.push_back({low[i], high[i], high[next], low[next]});
        }
    }
    const std::string open = entry.Text("open");
    if (!open.empty() && open != "top" && open != "bottom" && open != "both")
        entry.Value("open").Refuse("top, bottom or both");
    if (open != "top" && open != "both") {
        for (Face& face : Lid(rings.back())) faces.push_back(std::move(face));
    }
    if (open != "bottom" && open != "both") {
        for (const Face& face : Lid(rings.front())) faces.emplace_back(face.rbegin(), face.rend());
    }
    return faces;
}

/// An outline drawn up to a height, with the entry's taper, lean and bevel.
std::vector<Face> Prism(const Outline& outline, float height, const Entry& entry, bool bevelsBottom) {
    const auto taper = entry.Has("taper") ? entry.NumbersOf(entry.Value("taper"), 1, 2) : std::vector{1.f};
    const auto lean = entry.Has("lean") ? entry.NumbersOf(entry.Value("lean"), 2, 2) : std::vector{0.f, 0.f};
    // At most half the height, so that bevels at both ends cannot pass each other.
    const float bevel = std::min(entry.Number("bevel"), height / 2);
    const auto ring = [&](float y, float inset) {
        // Share of the way up: at height 2 and taper 0.5, y = 1 gives 0.5 and a scale of 0.75.
        // Taper and lean leave the bottom as it is and take full effect at the top.
        const float share = height > 0 ? y / height : 0;
        const Vec2 scale = glm::mix(Vec2(1), Vec2(taper.front(), taper.back()), share);
        return Level(Scaled(inset > 0 ? Inset(outline, inset) : outline, scale), y - height / 2,
                     Vec2(lean[0], lean[1]) * share);
    };
    if (bevel <= 0) return Skin({ring(0, 0), ring(height, 0)}, entry);
    if (!bevelsBottom) return Skin({ring(0, 0), ring(height - bevel, 0), ring(height, bevel)}, entry);
    return Skin({ring(0, bevel), ring(bevel, 0), ring(height - bevel, 0), ring(height, bevel)}, entry);
}

int SidesOf(const Entry& entry, int fallback) {
    const float sides = entry.Number("sides", float(fallback));
    // Tested before the fraction is dropped: 6.7 gives 6 sides, while 64.5 is refused.
    if (sides < 3 || sides > kMostSides) entry.Value("sides").Refuse(fmt::format("from 3 to {}", kMostSides));
    return int(sides);
}

/// Listed either way round.
Outline OutlineOf(const Entry& entry, const Tree& points) {
    Outline outline;
    for (const Tree& point : points.List()) {
        const std::vector<float> numbers = entry.NumbersOf(point, 2, 2);
        outline.emplace_back(numbers[0], numbers[1]);
    }
    if (outline.size() < 3) points.Refuse("an outline needs three points");
    // A normal that looks up means clockwise in x and z: (0, 0), (1, 0), (1, 1) gives y = -1 and
    // is kept.
    if (NormalOf(Level(outline, 0)).y > 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// A width and a depth, or the points of an outline.
Outline FlatOutline(const Entry& entry, const Tree& value) {
    if (!value.items.empty() && value.items[0].IsList()) return OutlineOf(entry, value);
    const std::vector<float> size = entry.NumbersOf(value, 2, 2);
    return Chamfered(Vec2(size[0], size[1]) / 2.f, entry.Number("corners"));
}

/// Stands level faces up, so that their x and z become x and y and their top looks along z.
std::vector<Face> Upright(std::vector<Face> faces) {
    for (Face& face : faces) {
        for (Vec3& point : face) std::swap(point.y, point.z);
        // Swapping two axes mirrors the face, so its order is reversed to keep it looking the
        // right way.
        std::reverse(face.begin(), face.end());
    }
    return faces;
}

std::vector<Face> Box(const Entry& entry, std::optional<float> length) {
    const std::vector<float> size = entry.NumbersOf(entry.Value("box"), 1, length ? 2 : 3);
    if (!length && size.size() == 2) entry.Value("box").Refuse("one or three numbers are needed here");
    const Outline outline = Chamfered(Vec2(size.front(), size.back()) / 2.f, entry.Number("corners"));
    // The middle number is the height: 2, 3, 4 is width 2, height 3, depth 4, and a single number
    // gives a cube, unless a length stands in for the height.
    return Prism(outline, length.value_or(size[size.size() / 2]), entry, false);
}

std::vector<Face> Cylinder(const Entry& entry, std::optional<float> length) {
    const std::vector<float> size = entry.NumbersOf(entry.Value("cylinder"), length ? 1 : 2, length ? 1 : 2);
    return Prism(Scaled(Polygon(SidesOf(entry, 8)), Vec2(size[0])), length.value_or(size.back()), entry, false);
}

std::vector<Face> Sphere(const Entry& entry) {
    const Vec3 radii = entry.Vector("sphere");
    const int sides = SidesOf(entry, 6), bands = std::max(sides / 2, 2);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        // It stops short of the poles, where a small flat cap looks rounder than a point.
        const float angle = (float(band) / float(bands) - 0.5f) * glm::pi<float>() * 0.8f;
        // The angles run from -72 to 72 degrees, so the end rings lie at 0.95 of the upright
        // radius and are 0.31 as wide as the middle.
        rings.push_back(
            Level(Scaled(Polygon(sides), Vec2(radii.x, radii.z) * std::cos(angle)), radii.y * std::sin(angle)));
    }
    return Skin(rings, entry);
}

std::vector<Face> Loft(const Entry& entry) {
    const Tree sections = entry.Value("loft");
    const Outline outline =
        entry.Has("corners") ? Chamfered(Vec2(1), entry.Number("corners")) : Polygon(SidesOf(entry, 8));
    std::vector<Ring> rings;
    for (const Tree& section : sections.List()) {
        std::vector<float> numbers = entry.NumbersOf(section, 2, 5);
        // A section is height, width, depth, shift along z, shift along x. Depth defaults to the
        // width and the shifts to 0, so 1, 0.5 is a ring at y = 1, half a unit wide and deep.
        if (numbers.size() == 2) numbers.push_back(numbers[1]);
        numbers.resize(5);
        rings.push_back(
            Level(Scaled(outline, Vec2(numbers[1], numbers[2]) / 2.f), numbers[0], {numbers[4], numbers[3]}));
    }
    if (rings.size() < 2) sections.Refuse("a loft needs two sections");
    if (rings.front()[0].y > rings.back()[0].y) std::reverse(rings.begin(), rings.end());
    return Skin(rings, entry);
}

}  // namespace

Vec3 NormalOf(const Face& face) {
    Vec3 normal;
    // A fan of triangles from the first corner; those that fall outside a concave face count
    // negative, so the sum still tells which way it goes round.
    for (size_t i = 1; i + 1 < face.size(); ++i) normal += glm::cross(face[i] - face[0], face[i + 1] - face[0]);
    return normal;
}

// The first key found in this order decides the shape. The length reaches only boxes and
// cylinders.
std::vector<Face> ShapeOf(const Entry& entry, std::optional<float> length) {
    if (entry.Has("box")) return Box(entry, length);
    if (entry.Has("cylinder")) return Cylinder(entry, length);
    if (entry.Has("sphere")) return Sphere(entry);
    if (entry.Has("loft")) return Loft(entry);
    if (entry.Has("extrude")) {
        return Upright(
            Prism(OutlineOf(entry, entry.Value("extrude")), entry.NumberOf(entry.Value("depth")), entry, true));
    }
    if (entry.Has("plate")) return Lid(Level(FlatOutline(entry, entry.Value("plate")), 0));
    if (entry.Has("panel")) return Upright(Lid(Level(FlatOutline(entry, entry.Value("panel")), 0)));
    if (entry.Has("disc")) return Lid(Level(Scaled(Polygon(SidesOf(entry, 8)), Vec2(entry.Number("disc"))), 0));
    if (entry.Has("text")) return Lettering(entry.Text("text"));
    return {};
}

}  // namespace pack
