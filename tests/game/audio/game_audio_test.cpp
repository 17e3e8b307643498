/*
 * Checks how the sound managers treat music and effects, played by id through one speaker. The
 * fixture substitutes a three-row sound table, initialises the managers and hands them the
 * speaker's node. The tests then change volumes and switches and read the outcome from the speaker
 * itself.
 */
#include "engine/audio/audio_source.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_manager.hpp"
#include "game/base/records/audio_vo.hpp"
#include "support/engine_test.hpp"
#include "support/tables.hpp"

namespace nightreap {
namespace {

constexpr int kMusic = 1, kClick = 2, kReload = 3;

class GameAudio : public testing::Test {
protected:
    GameAudio() { Start(); }

    // Kept apart from the constructor so that a test can set everything up again after restarting
    // the engine.
    void Start() {
        support::SubstituteTable(
            "zombiesound",
            TableById<AudioVO>{{kMusic, Make<AudioVO>(AudioVO{kMusic, true, 0.8f, "music_home", 1, true})},
                               {kClick, Make<AudioVO>(AudioVO{kClick, false, 1, "button"})},
                               {kReload, Make<AudioVO>(AudioVO{kReload, false, 1, "reload"})}});
        SoundsManager::Instance().InitData();
        speaker = Node::Create("Speaker").Add<engine::AudioSource>();
        SoundGlobalManager::Instance().Start(speaker->Host(), speaker->Host());
    }

    void Play(int id) const { PlaySound(id, speaker->Host()); }

    Ref<engine::AudioSource> speaker;
};

TEST_F(GameAudio, MusicFollowsItsSwitchAndVolumeAtOnce) {
    Play(kMusic);
    SoundGlobalManager::Instance().SetMusicVolume(0.5f);
    // The row's own volume times the setting: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(speaker->volume(), 0.4f);
    SoundGlobalManager::Instance().StartUpMusic(false);
    EXPECT_FALSE(speaker->IsPlaying());
    SoundGlobalManager::Instance().StartUpMusic(true);
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_TRUE(speaker->loop);
}

TEST_F(GameAudio, AnEffectKeepsItsVolumeAndTheNextOneReplacesIt) {
    Play(kClick);
    SoundGlobalManager::Instance().SetAudioVolume(0.25f);
    // The table has no row 404, so the click stays as it was, still at the volume it started with.
    Play(404);
    EXPECT_EQ(speaker->volume(), 1);
    Play(kReload);
    EXPECT_EQ(speaker->volume(), 0.25f);
    EXPECT_EQ(speaker->clip, AudioManager::Instance().GetClip("reload"));
    EXPECT_NE(speaker->clip, AudioManager::Instance().GetClip("button"));
}

TEST_F(GameAudio, OnlyTheSettingsSwitchesOutliveARestart) {
    SoundGlobalManager::Instance().StartUpAudio(false);
    AudioManager::Instance().StopBg();
    support::RestartEngine();
    Start();
    Play(kClick);
    // The effects switch was turned off before the restart and still holds, while the stopped
    // music plays again.
    EXPECT_FALSE(speaker->IsPlaying());
    Play(kMusic);
    EXPECT_TRUE(speaker->IsPlaying());
}

}  // namespace
}  // namespace nightreap
