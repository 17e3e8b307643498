/*
 * Hands the device's channels to sources and remembers who holds which. The table is empty until
 * the device opens, so every lookup fails and calls from sources do nothing. Starting a sound
 * finds a channel, decodes the clip if this is its first time, and takes the channel over from
 * whatever held it.
 */
#include "engine/audio/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

/// The rate that our sounds are baked at, so that none is resampled when it is first played.
constexpr int kSampleRate = 32000;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 512;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;

}  // namespace

Mixer::~Mixer() {
    if (!IsOpen()) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
    if (IsOpen()) return;
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasAudio || Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
        LogWarning("No sound device, so the game runs silent: {}", SDL_GetError());
        // SDL counts these starts, so only one that succeeded is undone.
        if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Sized by what SDL_mixer really allocated, so that indexes match its channels.
    channels_.resize(Mix_AllocateChannels(kChannelCount));
}

void Mixer::Start(AudioSource& source) {
    const std::optional<int> channel = ChannelFor(source.priority);
    if (!channel) return;
    AudioClip& clip = *source.clip;
    if (!clip.chunk_) {
        // The encoded bytes are given up once decoded, but have to live until the load below has
        // read them.
        const std::string wav = std::exchange(clip.wav_, {});
        clip.chunk_.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1),
                          Mix_FreeChunk);
    }
    if (!clip.chunk_) return LogOnce(LogLevel::Error, fmt::format("The sound {} cannot be played", clip.name()));

    // Halted while the old entry still keeps its clip, and so the samples being played, alive.
    Mix_HaltChannel(*channel);
    channels_[*channel] = {source, source.clip, source.priority, ++starts_};
    // Needs the entry above to find the channel, and comes before playing so that the sound does
    // not begin at the last one's volume.
    ApplyVolume(source);
    Mix_PlayChannel(*channel, clip.chunk_.get(), source.loop ? kForever : 0);
}

void Mixer::Halt(const AudioSource& source) {
    const std::optional<int> channel = ChannelOf(source);
    if (!channel) return;
    Mix_HaltChannel(*channel);
    channels_[*channel] = {};
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    if (const std::optional<int> channel = ChannelOf(source)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void Mixer::ApplyVolume(const AudioSource& source) {
    // SDL_mixer's full volume is 128, so 0.5 becomes 64.
    const int volume = static_cast<int>(std::lround(source.volume() * MIX_MAX_VOLUME));
    if (const std::optional<int> channel = ChannelOf(source)) Mix_Volume(*channel, volume);
}

std::optional<int> Mixer::ChannelOf(const AudioSource& source) const {
    for (int i = 0; i < std::ssize(channels_); ++i) {
        // A source whose channel was taken over is not found, so it cannot halt or pause its
        // successor.
        if (channels_[i].source == &source) return i;
    }
    return std::nullopt;
}

std::optional<int> Mixer::ChannelFor(int priority) const {
    // Music has the same priority as the shots that would push it out, so among equals loops give way last.
    const auto claim = [&](int i) {
        const Channel& channel = channels_[i];
        // The smallest claim gives way: the highest priority number, then a sound that does not
        // loop, then the oldest. Against a new sound of 128, one of 200 goes before one of 128, as
        // -200 is less than -128.
        return std::tuple(-channel.priority, channel.source && channel.source->loop, channel.started);
    };
    std::optional<int> weakest;
    for (int i = 0; i < std::ssize(channels_); ++i) {
        // A paused channel still counts as playing here, so it is not taken as free.
        if (!Mix_Playing(i)) return i;
        // Sounds that matter more than the new one are passed over; if all do, the new one gets no
        // channel.
        if (channels_[i].priority >= priority && (!weakest || claim(i) < claim(*weakest))) weakest = i;
    }
    return weakest;
}

}  // namespace engine
