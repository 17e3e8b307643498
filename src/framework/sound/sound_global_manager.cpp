#include "framework/sound/sound_global_manager.hpp"

#include "engine/io/settings.hpp"
#include "framework/sound/sound_manager.hpp"

namespace Loomkit {
namespace {

namespace settings = engine::settings;

constexpr int kOn = 1;
constexpr int kOff = 0;

void StoreSwitch(std::string_view key, bool isOn) {
    settings::SetInt(key, isOn ? kOn : kOff);
    settings::Save();
}

void StoreVolume(std::string_view key, float volume) {
    settings::SetFloat(key, volume);
    settings::Save();
}

}  // namespace

void SoundGlobalManager::Start(Ref<Node> musicObj, Ref<Node> audioObj, bool package) const {
    SoundManager& player = SoundManager::Instance();
    player.Init(musicObj, audioObj, package);
    player.SetPlayMusic(settings::GetInt(Music, kOn) == kOn);
    player.SetPlayAudio(settings::GetInt(Audio, kOn) == kOn);
    player.SetMusicVolume(settings::GetFloat(MusicVolume, 1));
    player.SetAudioVolume(settings::GetFloat(AudioVolume, 1));
}

void SoundGlobalManager::StartUpMusic(bool b) const {
    SoundManager::Instance().SetPlayMusic(b);
    StoreSwitch(Music, b);
}

void SoundGlobalManager::StartUpAudio(bool b) const {
    SoundManager::Instance().SetPlayAudio(b);
    StoreSwitch(Audio, b);
}

void SoundGlobalManager::SetMusicVolume(float value) const {
    SoundManager::Instance().SetMusicVolume(value);
    StoreVolume(MusicVolume, value);
}

void SoundGlobalManager::SetAudioVolume(float value) const {
    SoundManager::Instance().SetAudioVolume(value);
    StoreVolume(AudioVolume, value);
}

}  // namespace Loomkit
