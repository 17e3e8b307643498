#include "framework/sound/sound_manager.hpp"

#include "framework/assets/asset_bundle_manager.hpp"

namespace Loomkit {
namespace {

constexpr int kMusicPriority = 0;
constexpr int kEffectPriority = 128;

}  // namespace

void SoundManager::Init(Ref<Node> musicObj, Ref<Node> audioObj, bool package) {
    MusicObj = musicObj;
    _audioObj = audioObj;
    _package = package;
    Clean();
}

Ref<engine::AudioSource> SoundManager::Play(const Shared<const ISound>& vo) {
    return Play(vo, vo && vo->IsBg ? MusicObj : _audioObj);
}

Ref<engine::AudioSource> SoundManager::Play(const Shared<const ISound>& vo, Ref<Node> obj) {
    if (!vo) return {};
    if (!vo->IsBg) return PlayAudio(*vo, obj);
    PlayMusic(vo, obj);
    return _musicSource;
}

void SoundManager::Pause() const {
    if (isPlayMusic_ && _musicSource) _musicSource->Pause();
}

void SoundManager::RePlay() const {
    if (isPlayMusic_ && _musicSource) _musicSource->Play();
}

void SoundManager::SetPlayMusic(bool value) {
    isPlayMusic_ = value;
    ReSetMusic();
}

void SoundManager::SetMusicVolume(float value) {
    musicVolume_ = value;
    ReSetVolume();
}

void SoundManager::ReSetMusic() {
    if (isPlayMusic_) {
        PlayMusic(_musicSoundVo, MusicObj);
    } else if (_musicSource) {
        _musicSource->Stop();
    }
}

void SoundManager::ReSetVolume() const {
    if (isPlayMusic_ && _musicSource) _musicSource->SetVolume(_musicSoundVo->Volume * musicVolume_);
}

void SoundManager::PlayMusic(Shared<const ISound> vo, Ref<Node> obj) {
    if (!vo || !isPlayMusic_ || !obj) return;
    _musicSoundVo = vo;
    MusicObj = obj;
    _musicSource = PlaySound(*vo, *obj, vo->Volume * musicVolume_);
}

Ref<engine::AudioSource> SoundManager::PlayAudio(const ISound& vo, Ref<Node> obj) {
    if (!isPlayAudio_ || !obj) return {};
    return PlaySound(vo, *obj, vo.Volume * audioVolume_);
}

engine::AudioSource& SoundManager::PlaySound(const ISound& vo, Node& obj, float volume) {
    auto& source = obj.GetOrAdd<engine::AudioSource>();
    // A paused clip would otherwise go on where it was.
    source.Stop();
    source.clip = GetAudioClip(vo);
    source.loop = vo.IsBg;
    source.priority = vo.IsBg ? kMusicPriority : kEffectPriority;
    source.SetVolume(volume);
    source.Play();
    return source;
}

Shared<engine::AudioClip> SoundManager::GetAudioClip(const ISound& vo) {
    const auto [entry, isNew] = _soundDict.try_emplace(vo.Path);
    if (isNew) entry->second = AssetBundleManager::LoadAudioClip(vo.Path, _package);
    return entry->second;
}

}  // namespace Loomkit
