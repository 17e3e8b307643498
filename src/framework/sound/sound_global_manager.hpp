#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// Keeps the sound player's switches and volumes in the stored settings.
class SoundGlobalManager final : public Singleton<SoundGlobalManager> {
public:
    static constexpr std::string_view Music = "loom_music";
    static constexpr std::string_view Audio = "loom_audio";
    static constexpr std::string_view MusicVolume = "loom_music_volume";
    static constexpr std::string_view AudioVolume = "loom_audio_volume";

    void Start(Ref<Node> musicObj, Ref<Node> audioObj, bool package) const;
    void StartUpMusic(bool b) const;
    void StartUpAudio(bool b) const;
    void SetMusicVolume(float value) const;
    void SetAudioVolume(float value) const;
};

}  // namespace Loomkit
