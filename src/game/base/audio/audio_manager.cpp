/*
 * Turns rows of the sound table into SoundVO records and hands them to SoundManager, which does
 * the playing. The free PlaySound runs the whole path: SoundsManager finds the row for an id,
 * AudioManager converts it, and SoundManager plays it on the node. InitData has to load the table
 * before ids can be looked up.
 */
#include "game/base/audio/audio_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "game/base/audio/sound_manager.hpp"
#include "game/base/records/audio_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/local_data_manager.hpp"

namespace QelGame::Dreadmoor::Audio {
namespace {

using namespace QelGameBase::SDK;

constexpr float kSoundDistance = 10;

std::string PathOf(const std::string& clipName) { return nightreap::ResourcesManager::AudioClip_Path + clipName; }

}  // namespace

void SoundsManager::InitData() { nightreap::LocalDataManager::Instance().LoadTable("zombiesound", _dict); }

std::string SoundsManager::GetAudioNameById(int id) const { return _dict.At(id)->name; }

void AudioManager::PlaySound(const Shared<AudioVO>& vo, Ref<Node> obj) const {
    if (!vo) return;
    const SoundVO sound{.Name = vo->name,
                        .Path = PathOf(vo->name),
                        .Volume = vo->volume,
                        .Distance = kSoundDistance,
                        .Loop = vo->loop,
                        .IsBg = vo->isBg};
    // SoundManager chooses between music and effect by IsBg and multiplies the row's volume by the
    // matching master volume.
    SoundManager::Instance().Play(Make<SoundVO>(sound), obj);
}

void AudioManager::StopSound(Ref<Node> obj) const {
    if (const Ref<engine::AudioSource> source = obj ? obj->Get<engine::AudioSource>() : nullptr) source->Stop();
}

Shared<engine::AudioClip> AudioManager::GetClip(const std::string& name) const {
    // Uses the same name and path as PlaySound, so both share one cache entry and a clip fetched
    // here is not loaded again for playing.
    return SoundManager::Instance().GetAudioClip({.Name = name, .Path = PathOf(name)});
}

void AudioManager::SetAudioListener(Node& obj) const { SoundManager::SetAudioListener(obj); }

void AudioManager::PlayBg() const { SoundManager::Instance().SetPlayMusic(true); }

void AudioManager::StopBg() const { SoundManager::Instance().SetPlayMusic(false); }

void AudioManager::PlayEffect() const { SoundManager::Instance().SetPlayAudio(true); }

// Only blocks later effects: one that is already playing runs on, whereas StopBg stops the current
// music at once.
void AudioManager::StopEffect() const { SoundManager::Instance().SetPlayAudio(false); }

void AudioManager::PlayAll() const {
    PlayBg();
    PlayEffect();
}

void AudioManager::StopAll() const {
    StopBg();
    StopEffect();
}

void PlaySound(int id, Ref<Node> obj) {
    AudioManager::Instance().PlaySound(SoundsManager::Instance().GetAudioVoById(id), obj);
}

}  // namespace QelGame::Dreadmoor::Audio
