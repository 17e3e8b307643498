#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

/// What a .glb file holds, in the engine's own space: a tree of parts with meshes and lamps, and clips that move it.
struct Model {
    static constexpr std::string_view kFolder = "Models/";
    static constexpr std::string_view kExtension = ".glb";

    struct Light {
        Color color;
        float intensity = 1;
        float range = 0;
    };

    struct Part {
        std::string name;
        /// An earlier part; -1 for the first, which is the root.
        int parent = -1;
        Vec3 position;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Shared<const Mesh> mesh;
        Shader shader = Shader::Lit;
        /// The mesh is a level's standing scenery.
        bool isScenery = false;
        /// The parts that bend a skinned mesh.
        std::vector<int> bones;
        std::optional<Light> light;
    };

    std::vector<Part> parts;
    std::vector<Shared<const AnimationClip>> clips;

    /// The built-in model that "MODEL:ITEM" or "MODEL" names, and the item. A missing or damaged one is logged once.
    static std::pair<Shared<const Model>, std::string_view> LoadFor(std::string_view name);
    /// Reads binary glTF 2.0. Throws, naming `origin`, when it is damaged.
    static Model Decode(std::string_view bytes, std::string_view origin);
};

/// Between the engine's left-handed space and glTF's right-handed one, either way.
inline Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
inline Quat Mirrored(Quat turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }
Mat4 Mirrored(const Mat4& transform);

}  // namespace engine
