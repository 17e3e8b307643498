/*
 * Keeps the timing of a sound by the unscaled clock and leaves the audible part to the mixer.
 * `IsPlaying` therefore asks only this state, not the device.
 */
#include "engine/audio/audio_source.hpp"

#include <limits>

#include "engine/audio/mixer.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::Play() {
    // If `clip` was changed during the pause, the new one starts from its beginning instead.
    if (paused_ && clip == playing_) {
        endTime_ = Time::Unscaled() + *std::exchange(paused_, std::nullopt);
        return Mixer::Instance().SetPaused(*this, false);
    }
    Stop();
    if (!clip || !IsRunning()) return;
    playing_ = clip;
    // Pausing a loop stores infinity as the time left, so it resumes as a loop.
    endTime_ = loop ? std::numeric_limits<float>::infinity() : Time::Unscaled() + clip->length();
    Mixer::Instance().Start(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    paused_ = endTime_ - Time::Unscaled();
    Mixer::Instance().SetPaused(*this, true);
}

void AudioSource::Stop() {
    if (playing_) Mixer::Instance().Halt(*this);
    playing_ = nullptr;
    paused_.reset();
}

bool AudioSource::IsPlaying() const { return playing_ && !paused_ && Time::Unscaled() < endTime_; }

void AudioSource::SetVolume(float volume) {
    // Written so that NaN becomes 0 too.
    volume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    Mixer::Instance().ApplyVolume(*this);
}

}  // namespace engine
