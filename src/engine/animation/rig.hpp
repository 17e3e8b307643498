#pragma once

#include <span>

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/node.hpp"

namespace engine {

/// The bones below one node that clips move, with their rest poses, and the pose being blended for them.
class Rig {
public:
    /// A clip, and for each of its tracks the index of its bone here or -1.
    struct Binding {
        Shared<const AnimationClip> clip;
        std::vector<int> bones;
    };

    /// Finds the clip's bones; a missing one is logged once. With `within`, only that bone and those below it count.
    Binding Bind(Node& root, Shared<const AnimationClip> clip, std::string_view within = {});
    /// Takes over the rest poses of the rig that this one's nodes were cloned from, perhaps in mid-stride.
    void InheritRest(const Rig& other);

    /// A pose starts at rest, is drawn toward clips or has them added on top, and is then written to the nodes.
    void BeginPose();
    void Blend(const Binding& binding, float time, float weight);
    void Add(const Binding& binding, float time, float weight);
    /// Draws the pose toward the rest pose, for the bones that `binding` moves and `except` does not.
    void Relax(const Binding& binding, const Binding& except, float weight);
    void ApplyPose() const;

private:
    struct Bone {
        std::string name;
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        BoneOffset offset;
    };

    int IndexOf(Node& node);

    std::vector<Bone> bones_;
};

}  // namespace engine
