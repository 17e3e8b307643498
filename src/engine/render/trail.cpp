/*
 * Remembers where the node has been and paints that path as a ribbon of quads turned to the
 * camera. `Record` adds the newest point at the back and drops old ones at the front; `Paint` and
 * `WorldBounds` read what is left.
 */
#include "engine/render/trail.hpp"

#include "engine/core/time.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::WhenDisabled() {
    Renderer::WhenDisabled();
    Clear();
}

void Trail::Record() {
    const Point head{Host().Position(), Time::Now()};
    // A node at rest adds no points, but those it has go on ageing.
    if (points_.empty() || !NearlyEqual(points_.back().position, head.position)) points_.push_back(head);
    // One point past its time stays, so that the tail fades out instead of snapping off.
    while (points_.size() > 1 && head.time - points_[1].time >= time) points_.pop_front();
}

Bounds Trail::WorldBounds() const {
    Bounds bounds{Host().Position(), Host().Position()};
    for (const Point& point : points_) bounds.Include({point.position, point.position});
    return {bounds.min - width, bounds.max + width};
}

void Trail::Paint(Painter& painter) {
    const float reach = width * Host().WorldScale().x / 2;
    const auto addCorner = [&](size_t index, float side) {
        const Point& point = points_[index];
        // Taken from both neighbours, or from one at either end, so adjoining quads share their
        // corners.
        const Vec3 heading =
            points_[std::min(index + 1, points_.size() - 1)].position - points_[index - (index > 0)].position;
        const float fresh = time > 0 ? Clamp01(1 - (Time::Now() - point.time) / time) : 0;
        const Vec3 across = Normalized(glm::cross(heading, painter.Axes()[2])) * (reach * Lerp(taper, 1, fresh));
        painter.AddSpriteCorner(point.position + across * side, SpriteUv(SpriteShape::Disc, {side, 0}),
                                material.color.WithAlpha(material.color.a * fresh), material.shader);
    };
    // Written as `i + 1 <` because `size() - 1` would wrap around on an empty path.
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        addCorner(i, -1);
        addCorner(i + 1, -1);
        addCorner(i + 1, 1);
        addCorner(i, 1);
    }
}

void Trail::Describe(Fields& field) {
    Renderer::Describe(field);
    field("time", time);
    field("width", width);
    field("taper", taper);
}

}  // namespace engine
