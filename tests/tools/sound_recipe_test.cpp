/*
 * Bakes short recipes from text and measures the samples that come out: pitch by counting zero
 * crossings, level by the largest magnitude, timing by slices given in seconds. Bake supplies one
 * instrument, tone, for the recipes with tracks. The last test checks the error text for faulty
 * recipes.
 */
#include <gmock/gmock.h>

#include "pack/packer.hpp"
#include "pack/sound/mixdown.hpp"
#include "pack/sound/recipe_reader.hpp"

namespace pack::sound {
namespace {

Samples Bake(const std::string& recipe) {
    const Instruments instruments = ReadInstruments(Tree::Parse("tone: [{wave: sine, release: 0.3}]", "tone.yaml"));
    return MixDown(ReadRecipe(Tree::Parse("\n" + recipe, "test.yaml"), instruments)).front();
}

// The result points into samples, which must outlive it.
std::span<const float> Between(const Samples& samples, float from, float to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// Counts steps from below zero to zero or above, one per period of a plain tone: 440 of them in
// two seconds give 220 Hz.
float Frequency(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

float Peak(std::span<const float> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

TEST(SoundRecipes, NotesAreHeldShiftedAndLevelled) {
    // At tempo 60 a step lasts a second, so A4 sounds until 2 and its release ends at 2.3. The
    // three steps then repeat 12 semitones, an octave, lower.
    const Samples samples =
        Bake("{tempo: 60, beats: 6, loudness: -20, tracks: [{play: tone, step: 1, notes: A4 - | ., shift: [0, -12]}]}");
    EXPECT_NEAR(Frequency(Between(samples, 1, 2)), 440, 2);
    EXPECT_LT(Peak(Between(samples, 2.4f, 2.9f)), 0.001f);
    EXPECT_NEAR(Frequency(Between(samples, 3, 5)), 220, 2);
    // A loudness of -20 dB is an RMS of 0.1, and a sine peaks at 1.414 times its RMS.
    EXPECT_NEAR(Peak(Between(samples, 1, 2)), 0.1414f, 0.003f);
}

TEST(SoundRecipes, ALoopHasItsExactLengthAndItsTailAtItsStart) {
    const Samples samples = Bake("{tempo: 120, beats: 4, loop: true, tracks: [{play: tone, step: 2, notes: . C#3}]}");
    EXPECT_EQ(samples.size(), SampleCount(2));
    EXPECT_NEAR(samples.front(), samples.back(), 0.01f);
    // The first step is a rest, so what sounds here is the release of C#3, wrapped round from the
    // end.
    EXPECT_GT(Peak(Between(samples, 0, 0.1f)), 0.1f);
}

TEST(SoundRecipes, ALoudSoundNeverClips) {
    EXPECT_LT(Peak(Bake("{loudness: -3, layers: [{wave: noise, decay: 0.01}]}")), 1);
}

TEST(SoundRecipes, FaultsAreRefusedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{layers: [{wave: sine, pich: 3}]}", "unknown setting \"pich\""},
        {"{layers: [{wave: ripple}]}", "unknown wave"},
        {"{layers: [{lowpass: [900, 0]}]}", "above 0"},
        {"{layers: [{gain: loud}]}", "number"},
        {"{tracks: [{play: harp, notes: A4}]}", "unknown instrument"},
        {"{tracks: [{play: tone, notes: A4 H4}]}", "\"H4\" is no note"},
        {"{tracks: [{play: tone, notes: . .}]}", "no notes"},
        {"{loop: true, tracks: [{play: tone, notes: A4}]}", "length in beats"},
        {"{reverb: 1}", "layers or tracks"},
    };
    for (const auto& fault : cases) {
        using testing::HasSubstr;
        EXPECT_THAT([&] { Bake(fault.first); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test.yaml:2"), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace pack::sound
