/*
 * Turns a recipe into finished channels, and those into WAV bytes. A Desk gathers the layers and
 * tracks in a direct mix and a mono send for the reverb, and Finish joins the two. The result is
 * recentred, folded if it loops, levelled, and trimmed if it does not loop. The order matters:
 * folding adds energy that the levelling has to measure, and the limiter in the levelling keeps
 * samples within the range that EncodeWav can convert.
 */
#include "pack/sound/mixdown.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "pack/sound/reverb.hpp"

namespace pack::sound {
namespace {

constexpr int kEchoes = 3;
constexpr double kLoudnessWindow = 0.1;
/// Samples above the knee are eased towards the ceiling instead of being cut off.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.95f;
constexpr float kSilence = 0.001f;

// Grows the target with silence where the source reaches past its end and never shrinks it, so
// voices can be placed in any order.
void Add(Samples& target, const Samples& source, size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

/// The mix while it is put together: what is heard directly, and what is sent into the room.
class Desk {
public:
    explicit Desk(const Recipe& recipe) : recipe_(recipe), direct_(recipe.stereo ? 2 : 1) {}

    // In stereo, the gains sqrt(1 - pan) and sqrt(1 + pan) keep a voice's power the same wherever
    // it stands: pan 0 gives 1 and 1, pan 1 gives 0 and about 1.41. The send ignores pan, and a
    // dry of 1 keeps the voice out of the reverb.
    void Place(const Samples& voice, double seconds, float gain, float pan, float dry) {
        const size_t start = SampleCount(seconds);
        for (size_t channel = 0; channel < direct_.size(); ++channel) {
            const float side = channel == 0 ? -pan : pan;
            Add(direct_[channel], voice, start, gain * std::sqrt(1 + side));
        }
        if (recipe_.reverb > 0) Add(sent_, voice, start, gain * (1 - dry));
    }

    // Repeats the pattern until a note would start at the track's end. The notes must be sorted by
    // step, since the first one that is too late ends the whole track. Without notes the outer
    // loop would never end.
    void PlayTrack(const Track& track) {
        const double beat = 60.0 / recipe_.tempo;
        // Kept per track, because the key leaves out the instrument. A note that returns with the
        // same pitch and length is rendered once.
        std::map<std::pair<float, int>, Samples> voices;
        for (size_t turn = 0;; ++turn) {
            const float ratio = std::exp2(track.shift[turn % track.shift.size()] / 12);
            for (const Note& note : track.notes) {
                // In beats: from 4, with 8 pattern steps of 0.25, step 3 of turn 2 starts at 4 +
                // 19 * 0.25 = 8.75. The tolerance below stops a note that rounding has put just
                // before the end.
                const double start =
                    track.from + static_cast<double>(turn * track.patternSteps + note.step) * track.step;
                if (start >= track.until - 0.001) return;
                const float frequency = note.frequency * ratio;
                Samples& voice = voices[{frequency, note.steps}];
                if (voice.empty()) {
                    voice =
                        RenderVoice(track.instrument, frequency, static_cast<float>(note.steps * track.step * beat));
                }
                PlayNote(track, voice, start * beat, track.echo.rate * beat, note.gain * track.gain);
            }
        }
    }

    Channels Finish() {
        if (recipe_.reverb == 0) return direct_;
        sent_.resize(sent_.size() + SampleCount(recipe_.room));
        for (size_t channel = 0; channel < direct_.size(); ++channel) {
            Add(direct_[channel], Reflections(sent_, recipe_.room, channel), 0, recipe_.reverb);
        }
        return direct_;
    }

private:
    /// Echoes swing from side to side.
    void PlayNote(const Track& track, const Samples& voice, double seconds, double echoGap, float gain) {
        float pan = track.pan;
        // The first pass is the note itself. With gain 1, depth 0.5 and pan 0.3, the passes have
        // gains 1, 0.5, 0.25 and 0.125 at pans 0.3, -0.3, 0.3 and -0.3. A depth of 0 ends the loop
        // after the note.
        for (int echo = 0; echo <= kEchoes && gain > 0; ++echo) {
            Place(voice, seconds + echo * echoGap, gain, pan, track.dry);
            gain *= track.echo.depth;
            pan = -pan;
        }
    }

    const Recipe& recipe_;
    Channels direct_;
    Samples sent_;
};

/// Distortion pushes a wave off centre, which would thump when the sound is cut short.
void Recentre(Samples& samples) {
    constexpr double kDriftRate = 0.004;
    double drift = 0;
    for (float& sample : samples) {
        drift += kDriftRate * (sample - drift);
        sample -= static_cast<float>(drift);
    }
}

// Needs a length above 0. With length 100, sample 250 is added to sample 50; a mix shorter than
// the loop is padded with silence.
void FoldTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// The root mean square of the loudest stretch.
float Loudness(const Channels& channels) {
    const size_t window = SampleCount(kLoudnessWindow);
    double loudest = 0;
    for (const Samples& samples : channels) {
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            energy += samples[i] * samples[i];
            // Keeps a running sum over the last 0.1 seconds instead of adding up each window anew.
            if (i >= window) energy -= samples[i - window] * samples[i - window];
            loudest = std::max(loudest, energy);
        }
    }
    // Divides by the full window even for a shorter clip, so a click counts as quieter than its
    // peak: 800 samples of 1 in a window of 3200 give 0.5.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

// The curve leaves the knee with slope 1, so there is no kink, and it does not pass the ceiling:
// 1.0 becomes about 0.885.
float Limited(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(over / (kCeiling - kKnee)), sample);
}

void Level(Channels& channels, float decibels) {
    const float loudness = Loudness(channels);
    // Silence has no gain that would reach the target, and dividing by 0 would spoil the samples.
    if (loudness == 0) return;
    const float gain = std::pow(10.0f, decibels / 20) / loudness;
    for (Samples& samples : channels) {
        for (float& sample : samples) sample = Limited(sample * gain);
    }
}

void TrimSilence(Channels& channels) {
    size_t length = 1;
    for (const Samples& samples : channels) {
        // Searching from the back, the distance to rend() is the index of the last audible sample
        // plus one. The channel that sounds longest decides for both, and a silent clip keeps one
        // sample.
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kSilence; });
        length = std::max(length, static_cast<size_t>(samples.rend() - last));
    }
    for (Samples& samples : channels) samples.resize(length);
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Channels MixDown(const Recipe& recipe) {
    Desk desk(recipe);
    desk.Place(RenderVoice(recipe.layers, 1, 0), 0, 1, 0, 0);
    for (const Track& track : recipe.tracks) desk.PlayTrack(track);
    Channels channels = desk.Finish();
    for (Samples& samples : channels) {
        Recentre(samples);
        // A loop must last exactly its beats, 8 at tempo 120 being 4 seconds, which is also why it
        // is not trimmed below.
        if (recipe.loop) FoldTail(samples, SampleCount(recipe.beats * 60.0 / recipe.tempo));
    }
    Level(channels, recipe.loudness);
    if (!recipe.loop) TrimSilence(channels);
    return channels;
}

std::string EncodeWav(const Channels& channels) {
    constexpr size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytes = 36, kPlainSamples = 1;
    const size_t frameBytes = channels.size() * kSampleBytes;
    const size_t dataBytes = channels.front().size() * frameBytes;

    std::string bytes = "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is the other 36 bytes of header plus
    // the data.
    AppendLittleEndian(bytes, kHeaderBytes + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPlainSamples, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // WAV data is interleaved: one sample of each channel, then the next frame. The channels must
    // be equally long.
    for (size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& samples : channels) {
            AppendLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(samples[i] * INT16_MAX)),
                               kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace pack::sound
