#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.hpp"
#include "engine/scene/field_value.hpp"
#include "engine/scene/node.hpp"

namespace engine {

struct ComponentClass;

/// A stored tree of nodes and components, ready to be put into the scene.
struct Template {
    struct NodeEntry {
        std::string name, tag;
        /// An earlier node, or -1 for a root. Only levels have more than one root.
        int parent = -1;
        int layer = 0;
        bool active = true;
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    struct ComponentEntry {
        const ComponentClass* type = nullptr;
        int node = 0;
        bool enabled = true;
        std::vector<FieldValue> fields;
    };

    /// The extensions of the baked files.
    static constexpr std::string_view kExtension = ".template";
    static constexpr std::string_view kLevelExtension = ".level";

    std::vector<NodeEntry> nodes;
    std::vector<ComponentEntry> components;

    /// The built-in template at a path such as "Prefab/HUD/BagWindow", read once; empty when there is none.
    static Shared<const Template> Load(std::string_view path);

    /// Throws, naming `origin`, when the bytes are damaged.
    static Template Decode(std::string_view bytes, std::string_view origin);
    std::string Encode() const;
};

/// Puts a copy into the scene, as a root named like the template's. Every `WhenCreated` has run on return.
Node& Instantiate(const Template& source);
/// The same, already at that place when `WhenCreated` runs.
Node& Instantiate(const Template& source, Vec3 position, Quat rotation);
/// The same, already under that parent, with the template's local transform.
Node& Instantiate(const Template& source, Node& parent);

/// Puts all the roots of a level into the scene.
void InstantiateRoots(const Template& level);

/// Copies a live tree, also an inactive one: described fields are copied, references into the tree are remapped and
/// those out of it kept. Components that are not registered are left out. The copy has the same name, local transform
/// and active flag.
Node& Clone(Node& source, Ref<Node> parent = {});

}  // namespace engine
