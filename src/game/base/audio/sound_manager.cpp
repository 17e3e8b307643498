/*
 * Plays music and effects through one audio source per node, each kind with its own switch and
 * volume. Play picks PlayMusic or PlayAudio by the record's IsBg; both check their switch and end
 * in PlaySound, which takes the clip from the cache. The record, node and source of the last music
 * are remembered, so that later switch and volume changes can act on them. SoundGlobalManager
 * applies a change to SoundManager first and then writes it to the settings.
 */
#include "game/base/audio/sound_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/io/settings.hpp"
#include "game/base/resources/resource_load_manager.hpp"

namespace QelGameBase::SDK {
namespace {

namespace settings = engine::settings;

// A switch that was never stored counts as on; a stored value other than 1 counts as off.
bool StoredSwitch(std::string_view key) { return settings::GetInt(key, 1) == 1; }

void StoreSwitch(std::string_view key, bool on) {
    settings::SetInt(key, on ? 1 : 0);
    settings::Save();
}

void StoreVolume(std::string_view key, float volume) {
    settings::SetFloat(key, volume);
    settings::Save();
}

}  // namespace

void SoundManager::Init(Ref<Node> musicObj, Ref<Node> audioObj) {
    _musicObj = musicObj;
    _audioObj = audioObj;
    // Empties the clip cache, so each clip is loaded again at its next use.
    Clean();
}

void SoundManager::SetPlayMusic(bool play) {
    _playMusic = play;
    ReSetMusic();
}

void SoundManager::SetMusicVolume(float volume) {
    _musicVolume = volume;
    ReSetVolume();
}

void SoundManager::ReSetVolume() {
    // The two volumes multiply: a record at 0.5 under a music volume of 0.8 plays at 0.4. With the
    // music off nothing is set here, and PlayMusic applies the kept volume at the next start.
    if (HasMusic()) _musicSource->SetVolume(_musicVolume * _musicSoundVo->Volume);
}

void SoundManager::ReSetMusic() {
    if (_playMusic) {
        PlayMusic(_musicSoundVo, _musicObj);
    } else if (_musicSource) {
        _musicSource->Stop();
    }
}

void SoundManager::Play(const Shared<SoundVO>& vo) {
    if (vo) Play(vo, vo->IsBg ? _musicObj : _audioObj);
}

void SoundManager::Play(const Shared<SoundVO>& vo, Ref<Node> obj) {
    if (vo && vo->IsBg) {
        PlayMusic(vo, obj);
    } else {
        PlayAudio(vo, obj);
    }
}

void SoundManager::PlayMusic(Shared<SoundVO> vo, Ref<Node> obj) {
    // Music asked for while the switch is off is not remembered, so switching on later starts the
    // earlier piece and not this one.
    if (!vo || !obj || !_playMusic) return;
    _musicSoundVo = vo;
    _musicObj = obj;
    _musicSource = PlaySound(*vo, *obj, vo->Volume * _musicVolume);
}

void SoundManager::PlayAudio(const Shared<SoundVO>& vo, Ref<Node> obj) {
    if (vo && obj && _playAudio) PlaySound(*vo, *obj, vo->Volume * _audioVolume);
}

engine::AudioSource& SoundManager::PlaySound(const SoundVO& vo, Node& obj, float volume) {
    auto& source = obj.GetOrAdd<engine::AudioSource>();
    // Or a paused clip would go on in place of the new one.
    source.Stop();
    source.clip = GetAudioClip(vo);
    source.loop = vo.Loop;
    source.SetVolume(volume);
    source.Play();
    return source;
}

void SoundManager::Pause() {
    if (HasMusic()) _musicSource->Pause();
}

void SoundManager::RePlay() {
    if (HasMusic()) _musicSource->Play();
}

Shared<engine::AudioClip> SoundManager::GetAudioClip(const SoundVO& vo) {
    // The name alone is the key: a second record with the same Name gets the first one's clip,
    // even if its Path differs.
    const auto [entry, isNew] = _soundDict.try_emplace(vo.Name);
    if (isNew) entry->second = ResourceLoadManager::Instance().LoadAudioClip(vo.Path);
    return entry->second;
}

void SoundManager::SetAudioListener(Node& obj) { obj.GetOrAdd<engine::AudioListener>(); }

void SoundGlobalManager::Start(Ref<Node> musicObj, Ref<Node> audioObj) {
    SoundManager& sound = SoundManager::Instance();
    sound.Init(musicObj, audioObj);
    // If music has played before, this starts that piece again on the node just passed in; the
    // stored volume set below then reaches it through ReSetVolume.
    sound.SetPlayMusic(StoredSwitch(Music));
    sound.SetPlayAudio(StoredSwitch(Audio));
    sound.SetMusicVolume(settings::GetFloat(MusicVolume, 1));
    sound.SetAudioVolume(settings::GetFloat(AudioVolume, 1));
}

void SoundGlobalManager::StartUpMusic(bool b) {
    SoundManager::Instance().SetPlayMusic(b);
    StoreSwitch(Music, b);
}

void SoundGlobalManager::StartUpAudio(bool b) {
    SoundManager::Instance().SetPlayAudio(b);
    StoreSwitch(Audio, b);
}

void SoundGlobalManager::SetMusicVolume(float value) {
    SoundManager::Instance().SetMusicVolume(value);
    StoreVolume(MusicVolume, value);
}

void SoundGlobalManager::SetAudioVolume(float value) {
    SoundManager::Instance().SetAudioVolume(value);
    StoreVolume(AudioVolume, value);
}

}  // namespace QelGameBase::SDK
