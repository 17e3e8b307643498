#pragma once

#include <deque>

#include "engine/animation/animated.hpp"

namespace engine {

/// Plays and blends clips directly, with no controller. Clips are named "MODEL:CLIP".
class ClipPlayer final : public Animated {
public:
    static constexpr float kDefaultFade = 0.3f;

    /// One clip's part in the pose. Higher layers cover lower ones by their weight.
    struct State {
        int layer = 0;
        bool enabled = false;
        bool additive = false;
        float weight = 0;
        float speed = 1;
        float time = 0;
    };

    /// Played when the component starts, if any.
    std::string clip;

    /// The state of that clip, made on first use and kept in place. A missing clip is logged once and plays nothing.
    State& StateOf(std::string_view name);
    /// Plays it from the start, and stops the others of its layer.
    void Play(std::string_view name);
    /// Fades it in, and the others of its layer out.
    void CrossFade(std::string_view name, float seconds = kDefaultFade);
    void Stop();
    /// Keeps the clips of a layer in step, so that blended strides match.
    void SyncLayer(int layer);

    void Advance(float seconds) override;
    void Describe(Fields& field) override;

private:
    struct Entry {
        std::string name;
        Rig::Binding binding;
        State state;
        /// Weight gained (or lost) in a second.
        float fading = 0;
    };

    void WhenStarted() override;

    Entry& EntryOf(std::string_view name);
    void KeepInStep(int layer);
    void LayOver(int layer, Rig::Pose& pose) const;
    void AddOnTop(const Entry& entry, Rig::Pose& pose) const;

    std::deque<Entry> entries_;
    std::vector<int> syncedLayers_;
};

}  // namespace engine
