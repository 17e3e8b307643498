#pragma once

#include <map>

#include "engine/audio/audio_source.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// What the player needs to know of a sound.
struct ISound {
    int Id = 0;
    float Volume = 0;
    /// Music, as opposed to an effect.
    bool IsBg = false;
    /// The clip's asset path, without suffix.
    std::string Path;
};

/// Plays the shell's music on one node and its effects on another. A node has one source, so a new sound there
/// replaces the old.
class SoundManager final : public Singleton<SoundManager> {
public:
    void Init(Ref<Node> musicObj, Ref<Node> audioObj, bool package);

    /// Answers with the source, or none when nothing plays.
    Ref<engine::AudioSource> Play(const Shared<const ISound>& vo);
    Ref<engine::AudioSource> Play(const Shared<const ISound>& vo, Ref<Node> obj);
    void Pause() const;
    void RePlay() const;
    void SetAudioListener(Node& obj) const { obj.GetOrAdd<engine::AudioListener>(); }
    void Clean() { _soundDict.clear(); }

    bool IsPlayMusic() const { return isPlayMusic_; }
    bool IsPlayAudio() const { return isPlayAudio_; }
    float MusicVolume() const { return musicVolume_; }
    float AudioVolume() const { return audioVolume_; }

private:
    friend class SoundGlobalManager;

    void SetPlayMusic(bool value);
    void SetPlayAudio(bool value) { isPlayAudio_ = value; }
    void SetMusicVolume(float value);
    void SetAudioVolume(float value) { audioVolume_ = value; }

    void ReSetMusic();
    void ReSetVolume() const;
    void PlayMusic(Shared<const ISound> vo, Ref<Node> obj);
    Ref<engine::AudioSource> PlayAudio(const ISound& vo, Ref<Node> obj);
    engine::AudioSource& PlaySound(const ISound& vo, Node& obj, float volume);
    Shared<engine::AudioClip> GetAudioClip(const ISound& vo);

    bool _package = true;
    std::map<std::string, Shared<engine::AudioClip>> _soundDict;
    Ref<Node> _audioObj;
    Ref<Node> MusicObj;
    Ref<engine::AudioSource> _musicSource;
    Shared<const ISound> _musicSoundVo;
    float audioVolume_ = 0;
    float musicVolume_ = 0;
    bool isPlayAudio_ = false;
    bool isPlayMusic_ = false;
};

}  // namespace Loomkit
