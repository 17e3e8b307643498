#pragma once

#include <unordered_map>

#include "game/base/runtime/sdk.hpp"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace QelGameBase::SDK {

/// One sound to play.
struct SoundVO {
    /// The key of its clip in the cache, and where the clip is loaded from.
    std::string Name;
    std::string Path;
    float Volume = 1;
    float Distance = 1;
    bool Loop = false;
    /// Music, as against an effect.
    bool IsBg = false;
};

/// Plays music and effects on nodes. A node plays one sound at a time.
class SoundManager : public Singleton<SoundManager> {
public:
    /// Takes the nodes on which sounds play when none is given.
    void Init(Ref<Node> musicObj, Ref<Node> audioObj);

    bool IsPlayMusic() const { return _playMusic; }
    void SetPlayMusic(bool play);
    bool IsPlayAudio() const { return _playAudio; }
    void SetPlayAudio(bool play) { _playAudio = play; }
    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);
    float AudioVolume() const { return _audioVolume; }
    void SetAudioVolume(float volume) { _audioVolume = volume; }

    void ReSetVolume();
    /// Starts the last music again or stops it, as the switch says.
    void ReSetMusic();

    /// With its switch off, or with no record or node, a sound is dropped.
    void Play(const Shared<SoundVO>& vo);
    void Play(const Shared<SoundVO>& vo, Ref<Node> obj);
    void PlayMusic(Shared<SoundVO> vo, Ref<Node> obj);
    void PlayAudio(const Shared<SoundVO>& vo, Ref<Node> obj);
    engine::AudioSource& PlaySound(const SoundVO& vo, Node& obj, float volume);
    /// These two are for the music.
    void Pause();
    void RePlay();

    Shared<engine::AudioClip> GetAudioClip(const SoundVO& vo);
    void Clean() { _soundDict.clear(); }
    static void SetAudioListener(Node& obj);

private:
    bool HasMusic() const { return _playMusic && _musicSource; }

    std::unordered_map<std::string, Shared<engine::AudioClip>> _soundDict;
    bool _playMusic = false;
    bool _playAudio = false;
    float _musicVolume = 0;
    float _audioVolume = 0;
    Ref<Node> _musicObj;
    Ref<Node> _audioObj;
    Ref<engine::AudioSource> _musicSource;
    Shared<SoundVO> _musicSoundVo;
};

/// Keeps the sound switches and volumes in the stored settings.
class SoundGlobalManager : public Singleton<SoundGlobalManager> {
public:
    static constexpr std::string_view Music = "loom_music";
    static constexpr std::string_view Audio = "loom_audio";
    static constexpr std::string_view MusicVolume = "loom_music_volume";
    static constexpr std::string_view AudioVolume = "loom_audio_volume";

    /// Nothing sounds before this.
    void Start(Ref<Node> musicObj, Ref<Node> audioObj);
    void StartUpMusic(bool b);
    void StartUpAudio(bool b);
    void SetMusicVolume(float value);
    /// Effects that are playing keep their volume.
    void SetAudioVolume(float value);
};

}  // namespace QelGameBase::SDK
