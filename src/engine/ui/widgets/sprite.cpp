/*
 * Draws a named atlas entry as textured pieces. Each axis is first split into spans by slicing or
 * tiling, then mirrored if asked and cropped to the filled part; every row crossed with every
 * column gives one rectangle. A span carries its place and its share of the picture together, so
 * that both change in step. The round fills bypass the spans and draw a fan of triangles.
 */
#include "engine/ui/widgets/sprite.hpp"

#include <numbers>

#include "engine/core/log.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/drawing/atlas.hpp"
#include "engine/ui/drawing/shape.hpp"

namespace engine::ui {
namespace {

// The limit for one axis. It ends the loop for tiny tiles in a huge rectangle; what lies beyond
// stays undrawn.
constexpr int kMostTiles = 256;
constexpr int kOctants = 8;

/// A stretch of one axis: where it is drawn, and which share of the sprite it shows.
struct Span {
    float from, to;
    // Shares from 0 to 1. After mirroring, the first is the larger one.
    float sourceFrom, sourceTo;
    bool isMiddle = false;
};

using Spans = std::vector<Span>;

/// One axis of a sprite, from its left or bottom edge.
struct Cut {
    float from, to;
    float ownSize;
    float nearBorder, farBorder;
};

Spans Sliced(const Cut& cut) {
    // Borders that do not fit shrink together.
    const float borders = cut.nearBorder + cut.farBorder;
    // Borders of 30 and 30 on a width of 40 are scaled by 2/3 to 20 each, which leaves the middle
    // empty.
    const float scale = borders > cut.to - cut.from ? (cut.to - cut.from) / borders : 1;
    const float innerFrom = cut.from + cut.nearBorder * scale, innerTo = cut.to - cut.farBorder * scale;
    // The shares are not scaled, so a shrunken border still shows its whole picture, only
    // squeezed.
    const float sourceFrom = cut.nearBorder / cut.ownSize, sourceTo = 1 - cut.farBorder / cut.ownSize;
    return {{cut.from, innerFrom, 0, sourceFrom},
            {innerFrom, innerTo, sourceFrom, sourceTo, true},
            {innerTo, cut.to, sourceTo, 1}};
}

Spans Tiled(const Cut& cut) {
    Spans spans;
    // The last tile may stick out, and Crop trims it: tiles of 40 on a width of 100 end at 120,
    // and the third shows only its first half.
    for (float at = cut.from; at < cut.to && spans.size() < kMostTiles; at += cut.ownSize) {
        spans.push_back({at, at + cut.ownSize, 0, 1});
    }
    return spans;
}

// Reflects within the whole rectangle, so 0..30 of 0..100 becomes 70..100. It has to run before
// Crop, or the filled part would be mirrored to the other side.
void Mirror(Spans& spans, float from, float to) {
    for (Span& span : spans) {
        span = {from + to - span.to, from + to - span.from, span.sourceTo, span.sourceFrom, span.isMiddle};
    }
}

void Crop(Spans& spans, float from, float to) {
    // Drops empty spans, such as the borders of an unsliced sprite, so the division by the span's
    // length below is never by 0.
    std::erase_if(spans, [&](const Span& span) { return !(std::min(span.to, to) > std::max(span.from, from)); });
    for (Span& span : spans) {
        const auto sourceAt = [whole = span](float at) {
            return Lerp(whole.sourceFrom, whole.sourceTo, (at - whole.from) / (whole.to - whole.from));
        };
        const float start = std::max(span.from, from), end = std::min(span.to, to);
        span = {start, end, sourceAt(start), sourceAt(end), span.isMiddle};
    }
}

Rect FilledPart(Rect rect, Fill fill, float amount) {
    // For Right at 0.25 on a width of 200, 150 is missing and comes off the right edge, which
    // leaves the left 50.
    const Vec2 missing = rect.Size() * (1 - amount);
    if (fill == Fill::Right) rect.max.x -= missing.x;
    if (fill == Fill::Left) rect.min.x += missing.x;
    if (fill == Fill::Up) rect.max.y -= missing.y;
    if (fill == Fill::Down) rect.min.y += missing.y;
    return rect;
}

/// A fan from the centre, one triangle for each eighth of a turn, so that every corner is a vertex.
void AddPie(Shape& shape, const Rect& rect, const Rect& uv, float turns, float direction, Color color) {
    const auto corner = [&](Vec2 share) {
        return Shape::Corner{glm::mix(rect.min, rect.max, share), glm::mix(uv.min, uv.max, share), color};
    };
    // Stretches the ray until its longer side reaches the edge of the rectangle. Turn 0 gives the
    // share (0.5, 1), the middle of the top; 1/8 clockwise gives the corner (1, 1).
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle) * direction, std::cos(angle)};
        return corner(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))) + 0.5f);
    };
    // At 0.3 turns the limit is 2.4, so three triangles are drawn and the last ends at 0.3 instead
    // of 0.375. At 0 there are none.
    for (int octant = 0; octant < turns * kOctants; ++octant) {
        const Shape::Corner end = onEdge(std::min(turns, float(octant + 1) / kOctants));
        // Pieces have four corners, so the triangle repeats its last one.
        shape.corners.insert(shape.corners.end(), {corner(Vec2(0.5f)), onEdge(float(octant) / kOctants), end, end});
    }
}

// The entry's corner is counted from the top of the page, so the bottom edge has the larger v.
// Corner (10, 20) with pixels (30, 40) on a page of 100 by 100 gives min (0.1, 0.6) and max (0.4,
// 0.2), and shares counted from the bottom can be mixed directly.
Rect UvOf(const AtlasEntry& entry, const Texture& page) {
    const Vec2 pageSize(page.Width(), page.Height());
    return {Vec2(entry.corner.x, entry.corner.y + entry.pixels.y) / pageSize,
            Vec2(entry.corner.x + entry.pixels.x, entry.corner.y) / pageSize};
}

}  // namespace

REGISTER_COMPONENT(Sprite);

void Sprite::SetSprite(std::string_view name) {
    if (!name.empty() && !Exists(name)) LogOnce(LogLevel::Error, fmt::format("There is no sprite \"{}\"", name));
    Change(name_, name);
}

bool Sprite::Exists(std::string_view name) { return Atlas::Instance().Find(name) != nullptr; }

void Sprite::SetFillAmount(float amount) { Change(fillAmount_, amount > 0 ? std::min(amount, 1.f) : 0); }

void Sprite::Draw(Shape& shape) const {
    const AtlasEntry* entry = Atlas::Instance().Find(name_);
    if (!entry || !(shape.texture = Atlas::Instance().Page(entry->page))) return;
    const Rect rect = LocalRect(), uv = UvOf(*entry, *shape.texture);
    const Color solid = color.WithAlpha(1);
    if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise) {
        // Slicing, tiling and flips do not apply to the round fills.
        return AddPie(shape, rect, uv, fillAmount_, fill_ == Fill::Clockwise ? 1 : -1, solid);
    }

    const Vec4 border = sliced_ ? Vec4(entry->border) : Vec4();
    const Rect filled = FilledPart(rect, fill_, fillAmount_);
    const auto spansOf = [&](int axis, float nearBorder, float farBorder, bool flipped) {
        const Cut cut{rect.min[axis], rect.max[axis], float(entry->size[axis]), nearBorder, farBorder};
        Spans spans = tiled_ ? Tiled(cut) : Sliced(cut);
        if (flipped) Mirror(spans, cut.from, cut.to);
        Crop(spans, filled.min[axis], filled.max[axis]);
        return spans;
    };
    const Spans columns = spansOf(0, border[0], border[2], flipX_);
    // Rows run from the bottom, so their near border is entry 3 and their far one entry 1, while
    // columns use 0 and 2.
    for (const Span& row : spansOf(1, border[3], border[1], flipY_)) {
        for (const Span& column : columns) {
            if (hollow_ && row.isMiddle && column.isMiddle) continue;
            shape.Add({{column.from, row.from}, {column.to, row.to}},
                      {glm::mix(uv.min, uv.max, Vec2(column.sourceFrom, row.sourceFrom)),
                       glm::mix(uv.min, uv.max, Vec2(column.sourceTo, row.sourceTo))},
                      solid);
        }
    }
}

void Sprite::Describe(Fields& field) {
    Widget::Describe(field);
    field("sprite", name_, "sprite");
    field("fill", fill_);
    field("fillAmount", fillAmount_);
    field("sliced", sliced_);
    field("hollow", hollow_);
    field("tiled", tiled_);
    field("flipX", flipX_);
    field("flipY", flipY_);
}

void Sprite::WhenCreated() {
    // Passes the fields through their own setters, so that a described name is checked and a
    // described amount is clamped.
    SetSprite(name_);
    SetFillAmount(fillAmount_);
    Widget::WhenCreated();
}

Vec2 Sprite::Measure(Vec2 asked) const {
    if (asked.x > 0 && asked.y > 0) return asked;
    const AtlasEntry* entry = Atlas::Instance().Find(name_);
    if (!entry) return asked;
    const Vec2 own = entry->size;
    // A 64 by 32 sprite asked for width 128 becomes 128 by 64; asked for nothing, it keeps its own
    // size.
    return own * (asked.x > 0 ? asked.x / own.x : asked.y > 0 ? asked.y / own.y : 1);
}

}  // namespace engine::ui
