#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/single.hpp"

namespace engine {

class AudioSource;

/// The sound device, and which source has which of its channels. The game is silent until it is opened.
class Mixer final : public Single<Mixer> {
public:
    ~Mixer();

    /// With no device it logs one line, and the game stays silent.
    void Open();
    bool IsOpen() const { return !channels_.empty(); }

private:
    friend class AudioSource;

    struct Channel {
        Ref<AudioSource> source;
        Shared<AudioClip> clip;
        int priority = 0;
        uint64_t started = 0;
    };

    void Start(AudioSource& source);
    void Halt(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    void ApplyVolume(const AudioSource& source);
    std::optional<int> ChannelOf(const AudioSource& source) const;
    std::optional<int> ChannelFor(int priority) const;

    std::vector<Channel> channels_;
    uint64_t starts_ = 0;
};

}  // namespace engine
