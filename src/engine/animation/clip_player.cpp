/*
 * Holds one entry for each clip name asked for, with its settings and its binding to the rig's
 * bones. Playing and fading only change those settings; `Advance` turns them into movement. It
 * moves times and weights on, brings synced layers in step, then builds one pose from rest:
 * ordinary clips layer by layer, additive ones on top, and a single write to the nodes at the end.
 */
#include "engine/animation/clip_player.hpp"

#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(ClipPlayer);

ClipPlayer::Entry& ClipPlayer::EntryOf(std::string_view name) {
    for (Entry& entry : entries_) {
        if (entry.name == name) return entry;
    }
    // Binding may add bones to the rig, so a pose has to be made after this to have room for them.
    // A deque keeps references to earlier entries good when one is added at the back.
    entries_.push_back({std::string(name), rig_.Bind(Host(), AnimationClip::Load(name))});
    return entries_.back();
}

ClipPlayer::State& ClipPlayer::StateOf(std::string_view name) { return EntryOf(name).state; }

void ClipPlayer::Play(std::string_view name) {
    CrossFade(name, 0);
    // `CrossFade` rewinds only a clip that was disabled, so one already playing is rewound here.
    StateOf(name).time = 0;
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
    Entry& chosen = EntryOf(name);
    // A clip still playing keeps its time and weight, so the fade goes on from there without a
    // jump.
    if (!chosen.state.enabled) chosen.state.time = chosen.state.weight = 0;
    chosen.state.enabled = true;
    for (Entry& entry : entries_) {
        if (entry.state.layer != chosen.state.layer) continue;
        const bool isChosen = &entry == &chosen;
        // Over 0.25 seconds the chosen clip gains 4 a second and the others lose 4, so one at
        // weight 0.5 is gone after 0.125 seconds.
        entry.fading = seconds > 0 ? (isChosen ? 1 : -1) / seconds : 0;
        if (seconds <= 0) {
            entry.state.weight = isChosen;
            entry.state.enabled = isChosen;
        }
    }
}

void ClipPlayer::Stop() {
    for (Entry& entry : entries_) entry.state.enabled = false;
}

void ClipPlayer::SyncLayer(int layer) { syncedLayers_.push_back(layer); }

void ClipPlayer::Advance(float seconds) {
    std::set<int> layers;
    for (Entry& entry : entries_) {
        State& state = entry.state;
        if (!state.enabled) continue;
        // Noted before the fade below can disable the clip, so the frame in which the last clip
        // fades out still writes a pose without it.
        layers.insert(state.layer);
        state.time += seconds * state.speed;
        if (entry.fading == 0) continue;
        state.weight = Clamp01(state.weight + entry.fading * seconds);
        // The clamp makes weights land exactly on 0 or 1. The rate is cleared, and its old sign
        // decides whether the clip stays enabled.
        if (state.weight == (entry.fading > 0 ? 1 : 0)) state.enabled = std::exchange(entry.fading, 0) > 0;
    }
    if (layers.empty()) return;
    for (const int layer : syncedLayers_) KeepInStep(layer);

    Rig::Pose pose = rig_.RestPose();
    // The set is sorted, so lower layers are laid down first.
    for (const int layer : layers) LayOver(layer, pose);
    for (const Entry& entry : entries_) {
        if (entry.state.enabled && entry.state.additive) AddOnTop(entry, pose);
    }
    rig_.Apply(pose);
}

void ClipPlayer::KeepInStep(int layer) {
    const auto counts = [&](const Entry& entry) {
        return entry.state.layer == layer && entry.state.enabled && entry.binding.clip &&
               entry.binding.clip->length > 0;
    };
    const Entry* leader = nullptr;
    for (const Entry& entry : entries_) {
        if (counts(entry) && (!leader || entry.state.weight > leader->state.weight)) leader = &entry;
    }
    if (!leader) return;
    // The heaviest clip leads. If it is 1.5 seconds into a 1 second clip, a 2 second clip is put
    // at 3 seconds.
    const float rounds = leader->state.time / leader->binding.clip->length;
    for (Entry& entry : entries_) {
        if (counts(entry)) entry.state.time = rounds * entry.binding.clip->length;
    }
}

void ClipPlayer::LayOver(int layer, Rig::Pose& pose) const {
    Rig::Pose blended = pose;
    float total = 0;
    for (const auto& [name, binding, state, fading] : entries_) {
        if (state.layer != layer || !state.enabled || state.additive || state.weight <= 0) continue;
        Rig::Pose own = pose;
        binding.Sample(state.time, own);
        total += state.weight;
        // A running average: weights 0.6 and 0.2 give the second clip a share of 0.2 / 0.8 = 0.25.
        // The total of 0.8 then leaves a fifth of the lower layers showing.
        Rig::Blend(blended, own, state.weight / total);
    }
    Rig::Blend(pose, blended, total);
}

void ClipPlayer::AddOnTop(const Entry& entry, Rig::Pose& pose) const {
    // Both start at rest, so bones that the clip does not move add nothing.
    Rig::Pose own = rig_.RestPose(), added = own;
    entry.binding.Sample(entry.state.time, own);
    Rig::Blend(added, own, entry.state.weight);
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {pose[i].move + added[i].move, pose[i].turn * added[i].turn, pose[i].scale * added[i].scale};
    }
}

void ClipPlayer::Describe(Fields& field) { field("clip", clip, "clip"); }

void ClipPlayer::WhenStarted() {
    if (!clip.empty()) Play(clip);
}

}  // namespace engine
