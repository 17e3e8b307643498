/*
 * Turns a level template's entries into node transforms and collider components.
 */
#include "pack/level_step.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/field_transfer.hpp"

namespace pack {

std::vector<std::optional<engine::Mat4>> PlaceNodes(const engine::Template& level) {
    std::vector<std::optional<engine::Mat4>> places;
    for (const engine::Template::NodeEntry& node : level.nodes) {
        // Parents must come before their children in the list, since their place is read here.
        const std::optional<engine::Mat4> parent = node.parent < 0 ? engine::Mat4(1) : places[node.parent];
        std::optional<engine::Mat4>& place = places.emplace_back();
        // An inactive node gets no place, and so neither do its descendants.
        if (!parent || !node.active) continue;
        place = glm::scale(glm::translate(*parent, node.position) * glm::mat4_cast(node.rotation), node.scale);
    }
    return places;
}

std::unique_ptr<const engine::Collider> ColliderOf(const engine::Template::ComponentEntry& entry) {
    if (!entry.type->name.ends_with("Collider")) return nullptr;
    std::unique_ptr<engine::Component> component = entry.type->make();
    engine::ApplyFields(*component, entry.fields, {});
    // Ownership is released only after the cast succeeds; otherwise the component is destroyed
    // here.
    if (!dynamic_cast<const engine::Collider*>(component.get())) return nullptr;
    return std::unique_ptr<const engine::Collider>(static_cast<const engine::Collider*>(component.release()));
}

}  // namespace pack
