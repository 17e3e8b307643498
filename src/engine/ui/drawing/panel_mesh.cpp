/*
 * Builds a panel's geometry in two stages. Update collects a stamp for each widget that can be
 * seen and compares the list with the last one; only on a difference does Build let the widgets
 * draw and merge their quads into groups, one batch each. What changes a widget's look must
 * therefore show in its stamp or in the conditions, or the old geometry stays.
 */
#include "engine/ui/drawing/panel_mesh.hpp"

#include <algorithm>

#include "engine/ui/drawing/shape.hpp"
#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {
namespace {

/// The widgets that will share a draw call.
struct Group {
    Shared<Texture> texture;
    std::vector<BatchVertex> vertices;
    std::vector<Rect> areas;

    // Tests the areas one by one instead of their union, so a widget lying in a gap between them
    // does not count as covered.
    bool Covers(const Rect& area) const {
        return std::ranges::any_of(areas, [&](const Rect& other) { return other.Overlaps(area); });
    }
};

/// A widget may join an earlier group of its texture as long as nothing drawn since lies under it. So the rows of a
/// list take two draw calls in all, not two each.
Group& GroupFor(std::vector<Group>& groups, const Shared<Texture>& texture, const Rect& area) {
    // With backgrounds and texts of separate rows as groups A and B, the next row's background
    // passes over B, which it does not touch, and joins A.
    Group* earliest = nullptr;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        // The texture is compared before the overlap: a group that lies under the widget can still
        // take it, since its quads are appended and so drawn later.
        if (group->texture == texture) earliest = &*group;
        if (group->Covers(area)) break;
    }
    // The reference holds only until the next call, as a new group may move the others in memory.
    return earliest ? *earliest : groups.emplace_back(Group{texture});
}

/// Moves an unturned, unscaled widget so that its top left corner falls on a pixel: edges and letters stay sharp.
Mat4 OnPixels(Mat4 matrix, const Rect& rect, float pixelsPerUnit) {
    if (Vec2(matrix[0]) != Vec2(1, 0) || Vec2(matrix[1]) != Vec2(0, 1)) return matrix;
    const Vec2 corner = Vec2(matrix[3]) + Vec2(rect.min.x, rect.max.y);
    // At 2 pixels a unit, a corner at x = 10.3 is pixel 20.6, which rounds to 21, so the widget
    // moves by 0.2 to 10.5.
    matrix[3] += Vec4(glm::round(corner * pixelsPerUnit) / pixelsPerUnit - corner, 0, 0);
    return matrix;
}

// Needs at least one corner. It starts from the first one so that the origin is not drawn into the
// area.
Rect AreaOf(const Shape& shape) {
    Rect area{shape.corners.front().position, shape.corners.front().position};
    for (const Shape::Corner& corner : shape.corners) area = area.Union({corner.position, corner.position});
    return area;
}

}  // namespace

bool PanelMesh::Update(const Sheet& sheet, const Rect& view, const Conditions& conditions) {
    const Rect visible = sheet.clip ? sheet.clip->Intersection(view) : view;
    std::vector<const Sheet::Entry*> entries;
    std::vector<Stamp> stamps;
    stamps.reserve(stamps_.size());
    for (const Sheet::Entry& entry : sheet.entries) {
        const Widget& widget = *entry.widget;
        // Widgets that are clear or out of view get no stamp, so one that comes into view or
        // leaves it changes the list and causes a build.
        if (IsClear(entry.alpha)) continue;
        if (!widget.LocalRect().Transformed(widget.Host().WorldMatrix()).Overlaps(visible)) continue;
        entries.push_back(&entry);
        stamps.push_back(
            {widget.Identity(), widget.Revision(), entry.toPanel, widget.color.WithAlpha(entry.alpha), widget.tint});
    }
    // The lists are compared in order, so a mere change of drawing order also builds anew.
    if (stamps == stamps_ && conditions == conditions_) return false;

    stamps_ = std::move(stamps);
    conditions_ = conditions;
    Build(entries);
    return true;
}

void PanelMesh::Build(const std::vector<const Sheet::Entry*>& entries) {
    std::vector<Group> groups;
    Shape shape{.pixelsPerUnit = conditions_.pixelsPerUnit};
    for (const Sheet::Entry* entry : entries) {
        const Widget& widget = *entry->widget;
        shape.corners.clear();
        widget.Draw(shape);
        if (shape.corners.empty()) continue;

        const Mat4 matrix = OnPixels(entry->toPanel, widget.LocalRect(), shape.pixelsPerUnit);
        const Color tint = widget.tint.WithAlpha(widget.tint.a * entry->alpha);
        // Taken after the shift to whole pixels, so overlaps are judged by the places where the
        // quads really end up.
        const Rect area = AreaOf(shape).Transformed(matrix);
        Group& group = GroupFor(groups, shape.texture, area);
        group.areas.push_back(area);
        for (const Shape::Corner& corner : shape.corners) {
            group.vertices.push_back(
                {matrix * Vec4(corner.position, 0, 1), corner.uv, Color32::From(corner.color * tint)});
        }
    }

    // Batches are reused by position: surplus ones are freed, and new places start out null and
    // are filled below.
    batches_.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        if (!batches_[i]) batches_[i] = std::make_unique<Batch>();
        batches_[i]->texture = groups[i].texture;
        batches_[i]->SetQuads(std::move(groups[i].vertices));
    }
}

}  // namespace engine::ui
