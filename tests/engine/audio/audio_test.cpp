/*
 * Plays clips of one constant level and judges the mixer by the level that comes out. The fixture
 * has SDL's disk driver write the mixed sound to a file, whose last sample is polled until it
 * matches. The other tests need no output: they run the loop to check that a source keeps its own
 * time, and that bad clips are reported without being played.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/scene/loop.hpp"
#include "pack/packer.hpp"
#include "pack/sound/mixdown.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

/// Every sample has that value, so the mixer's output shows what is playing.
AudioSource& AddSource(float level, float seconds) {
    auto& source = Node::Create().Add<AudioSource>();
    const pack::sound::Samples samples(pack::sound::SampleCount(seconds), level);
    source.clip = AudioClip::FromBytes("level", pack::sound::EncodeWav({samples}));
    return source;
}

/// Has the device write to a file, and watches that file's newest sample.
class MixerOutput : public testing::Test {
protected:
    void SetUp() override {
        // SDL looks at these variables when the device is opened, so they must be set before Open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        Mixer::Instance().Open();
        ASSERT_TRUE(Mixer::Instance().IsOpen());
    }

    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    /// The device runs on its own thread, so this waits for it.
    bool Reaches(float level) const {
        // Gives up after 3000 tries with 10 ms between them, which is at least 30 seconds.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const std::string bytes = pack::ReadFile(file_);
            // This start value lies near -1, so a file still too short to read matches none of the
            // levels asked for.
            int16_t sample = INT16_MIN;
            // The file may be caught in the middle of a sample, so an odd last byte is dropped: of
            // 7 bytes, those at 4 and 5 are read.
            if (bytes.size() >= 4) std::memcpy(&sample, &bytes[bytes.size() / 2 * 2 - 2], 2);
            if (std::abs(sample / 32767.f - level) < 0.005f) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

private:
    std::string file_ = support::TestFolder() + "/output.raw";
};

TEST_F(MixerOutput, FollowsPlayVolumePauseAndDestruction) {
    AudioSource& source = AddSource(0.5f, 0.1f);
    // A clip of 0.1 s could end before the poll sees it, so it loops to hold its level.
    source.loop = true;
    source.Play();
    EXPECT_TRUE(Reaches(0.5f));
    source.SetVolume(0.5f);
    EXPECT_TRUE(Reaches(0.25f));
    source.Pause();
    EXPECT_TRUE(Reaches(0));
    source.Play();
    EXPECT_TRUE(Reaches(0.25f));

    // The volume of 0.5 stays with the source, so the new clip's 0.2 comes out as 0.1.
    source.clip = AddSource(0.2f, 0.1f).clip;
    source.Play();
    EXPECT_TRUE(Reaches(0.1f)) << "the new clip replaces the old";
    source.Host().Destroy();
    Loop::RunFor(0.02f);
    EXPECT_TRUE(Reaches(0));
}

TEST_F(MixerOutput, MusicOutlastsAFloodOfEffects) {
    AudioSource& music = AddSource(0.3f, 0.1f);
    music.loop = true;
    music.Play();
    // The eighty effects are silent, so they take up room in the mixer without changing the sum.
    // Only music and last effect together give 0.3 + 0.1 = 0.4.
    for (int i = 0; i < 80; ++i) AddSource(0, 1).Play();
    AudioSource& last = AddSource(0.1f, 0.1f);
    last.loop = true;
    last.Play();
    EXPECT_TRUE(Reaches(0.4f));
}

TEST(Audio, KeepsTimeWithNoDevice) {
    // A driver that SDL does not know makes the opening fail. The variable is put back at once for
    // whatever opens the mixer next.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Mixer::Instance().Open();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Mixer::Instance().IsOpen());

    AudioSource& source = AddSource(0.5f, 1);
    EXPECT_FLOAT_EQ(source.clip->length(), 1);
    source.Play();
    Loop::RunFor(0.6f);
    source.Pause();
    // Paused time does not count: 0.6 + 0.3 = 0.9 s is still inside the one-second clip, and 0.2 s
    // more passes its end.
    Loop::RunFor(5);
    source.Play();
    Loop::RunFor(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    Loop::RunFor(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Audio, AMissingOrDamagedClipIsLoggedOnceAndPlaysNothing) {
    AudioSource& source = Node::Create().Add<AudioSource>();
    // Both faults occur twice, but the two errors expected below are one for each clip.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(AudioClip::FromBytes("torn", "RIFF"));
        source.clip = AudioClip::Load("Sounds/none_such");
        source.Play();
    }
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(support::TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace engine
