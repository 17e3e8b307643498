#pragma once

#include "engine/animation/animation_clip.hpp"
#include "engine/scene/node.hpp"

namespace engine {

/// The bones below one node that clips move, and their rest poses.
class Rig {
public:
    /// One offset for each bone.
    using Pose = std::vector<BoneOffset>;

    /// A clip, which may be missing, and for each of its tracks the index of its bone here or -1.
    struct Binding {
        Shared<const AnimationClip> clip;
        std::vector<int> bones;

        /// Overwrites, in the pose, the bones that the clip moves, as after playing for that long.
        void Sample(float seconds, Pose& pose) const;
    };

    /// Finds the clip's bones; a missing one is logged once. With `within`, only that bone and those below it count.
    Binding Bind(Node& root, Shared<const AnimationClip> clip, std::string_view within = {});
    /// Takes over the rest poses of the rig that this one's nodes were cloned from, perhaps in mid-stride.
    void InheritRest(const Rig& other);

    Pose RestPose() const { return Pose(bones_.size()); }
    void Apply(const Pose& pose) const;

    static void Blend(Pose& pose, const Pose& toward, float weight);

private:
    struct Bone {
        std::string name;
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    int IndexOf(Node& node);

    std::vector<Bone> bones_;
};

}  // namespace engine
