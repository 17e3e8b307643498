#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays one clip at a time, the same in both ears wherever its node is. It falls silent when it is disabled or
/// destroyed, and keeps time in the same way with or without a sound device.
class AudioSource final : public Component {
public:
    /// `Play` reads these three.
    Shared<AudioClip> clip;
    bool loop = false;
    /// 0 matters most, 255 least: when the mixer is full, the sound that matters least gives way.
    int priority = 128;

    /// Goes on with a paused clip; otherwise starts `clip` in place of what was playing. With no clip it only stops.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    float volume() const { return volume_; }
    /// From 0 to 1; also for the sound under way.
    void SetVolume(float volume);

private:
    void WhenDisabled() override { Stop(); }

    Shared<AudioClip> playing_;
    float volume_ = 1;
    float endTime_ = 0;
    /// The seconds left to play, while paused.
    std::optional<float> paused_;
};

/// Marks the node that hears. All sound is flat, so its place changes nothing.
class AudioListener final : public Component {};

}  // namespace engine
