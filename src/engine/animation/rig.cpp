/*
 * Gives each animated bone a fixed index, shared by bindings and poses. Binding a clip looks its
 * tracks up by bone name and adds new bones to the list; sampling and blending then work on plain
 * offsets, and `Apply` combines these with the rest poses and writes the nodes.
 */
#include "engine/animation/rig.hpp"

#include "engine/core/log.hpp"

namespace engine {

void Rig::Binding::Sample(float seconds, Pose& pose) const {
    if (!clip) return;
    const float time = clip->TimeAfter(seconds);
    for (size_t track = 0; track < bones.size(); ++track) {
        if (bones[track] >= 0) pose[bones[track]] = clip->tracks[track].Sample(time);
    }
}

Rig::Binding Rig::Bind(Node& root, Shared<const AnimationClip> clip, std::string_view within) {
    Binding binding{std::move(clip)};
    if (!binding.clip) return binding;
    const auto find = [&](std::string_view name) {
        const Ref<Node> node = root.FindBelow(name);
        if (!node)
            LogOnce(LogLevel::Error, fmt::format("The clip \"{}\" finds no bone \"{}\"", binding.clip->name, name));
        return node;
    };
    // If the bone named by `within` is missing, `top` is empty and every track gets -1. An entry
    // is still added for it, since `Sample` pairs tracks and bones by index.
    const Ref<Node> top = within.empty() ? root : find(within);
    for (const AnimationClip::Track& track : binding.clip->tracks) {
        const Ref<Node> node = find(track.bone);
        binding.bones.push_back(node && top && (node == top || node->IsWithin(*top)) ? IndexOf(*node) : -1);
    }
    return binding;
}

int Rig::IndexOf(Node& node) {
    auto bone = std::find_if(bones_.begin(), bones_.end(), [&](const Bone& each) { return each.name == node.name; });
    if (bone == bones_.end()) {
        // The rest pose is read only when a name is first seen. Reading it again for a later clip
        // could take a pose in mid-animation for rest.
        bone = bones_.insert(bone, {node.name, {}, node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
    }
    bone->node = node;
    return static_cast<int>(bone - bones_.begin());
}

void Rig::InheritRest(const Rig& other) {
    bones_ = other.bones_;
    // The copied references lead to the other rig's nodes. `Apply` skips these bones until `Bind`
    // finds this rig's own.
    for (Bone& bone : bones_) bone.node = nullptr;
}

void Rig::Apply(const Pose& pose) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Bone& bone = bones_[i];
        if (Node* node = bone.node.Get()) {
            node->SetLocalPose(bone.position + pose[i].move, bone.rotation * pose[i].turn, bone.scale * pose[i].scale);
        }
    }
}

void Rig::Blend(Pose& pose, const Pose& toward, float weight) {
    // `toward` needs at least as many bones as `pose`.
    for (size_t i = 0; i < pose.size(); ++i) pose[i].BlendToward(toward[i], weight);
}

}  // namespace engine
