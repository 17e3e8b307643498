/*
 * Renders an instrument by playing its layers one after another and adding each into a shared sum
 * at its own start. Every layer gets a fresh player that carries oscillator phases, filter memory,
 * noise and decay from sample to sample, so its samples must be asked for once each, in order from
 * index 0. Pitch, tremolo and filter cutoffs are set once a block; in between, each sample runs
 * from the wave through filters and envelope to drive and gain.
 */
#include "pack/sound/voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/error.hpp"

namespace pack::sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// The tangent in Tune grows without limit as a cutoff nears half the sample rate, so cutoffs stop
// short of it.
constexpr float kHighestCutoff = kSampleRate * 0.45f;
constexpr float kFormantResonance = 6;
/// Sweeps and wobbles are worked out once for this many samples.
constexpr size_t kBlock = 16;

/// White noise from a fixed seed, so that a recipe always bakes to the same bytes.
class Noise {
public:
    // Xorshift never leaves a state of 0, so the + 1 lets seed 0 start at 1.
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}

    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits fit a float exactly, so the result runs from -1 to just below 1.
        return static_cast<float>(state_ >> 8) / (1 << 23) - 1;
    }

private:
    uint32_t state_;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    // Leaves first_ and second_ alone, so that a moving cutoff does not wipe the filter's memory.
    void Tune(float cutoff, float resonance) {
        slope_ = std::tan(kTurn / 2 * std::min(cutoff, kHighestCutoff) * kSampleTime);
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands Run(float input) {
        const float band = scale_ * (first_ + slope_ * (input - second_));
        const float low = second_ + slope_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        // Scaling by the damping holds the band's peak at the input's level whatever the
        // resonance, and the three bands add up to the input.
        return {low, damping_ * band, input - damping_ * band - low};
    }

private:
    float slope_ = 0, damping_ = 1, scale_ = 1, first_ = 0, second_ = 0;
};

/// Frequencies glide by ratio, as the ear hears them.
float ValueAt(const Sweep& sweep, float progress) {
    // The sweep needs at least one point. With {200, 800} and a progress of 0.5, place is 0.5 and
    // the result 200 * 4^0.5 = 400, not the 500 of a straight line.
    const float place = std::min(progress, 1.0f) * static_cast<float>(sweep.size() - 1);
    const auto index = static_cast<size_t>(place);
    if (index + 1 >= sweep.size()) return sweep.back();
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

/// Rounds off a wave's jump at phase 0, which would otherwise alias.
float Smoothing(float phase, float step) {
    // With a step of 0.1, phase 0.05 gives -0.25, which lifts the saw from -0.9 to -0.65.
    if (phase < step) return -std::pow(1 - phase / step, 2.0f);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2.0f);
    return 0;
}

float Fraction(float value) { return value - std::floor(value); }

float Saw(float phase, float step) { return 2 * phase - 1 - Smoothing(phase, step); }

/// Produces one layer, a sample at a time.
class LayerPlayer {
public:
    LayerPlayer(const Layer& layer, float frequency, float held, uint32_t seed)
        : layer_(layer), frequency_(frequency), held_(held), noise_(seed), formants_(layer.formants.size()) {
        // Multiplied in once a sample, this brings the level to 1/e after `decay` seconds. With no
        // decay, fall_ stays 1 and the level holds.
        if (layer.decay > 0) fall_ = std::exp(-kSampleTime / layer.decay);
    }

    float Next(size_t index) {
        const float time = static_cast<float>(index) * kSampleTime;
        if (index % kBlock == 0) Steer(time);
        float value = Filtered(Source()) * Envelope(time);
        // Driven before the gain, so a driven layer never exceeds its gain.
        if (layer_.drive > 0) value = std::tanh(value * layer_.drive);
        return value * layer_.gain;
    }

private:
    void Steer(float time) {
        const float progress = time / (layer_.sweep > 0 ? layer_.sweep : held_);
        wander_ += 0.2f * (noise_.Next() - wander_);
        const float semitones = layer_.vibrato.depth * std::sin(kTurn * layer_.vibrato.rate * time);
        const float bend = std::exp2((semitones + layer_.rough * wander_) / 12);
        // Steps are in cycles a sample; the cap also keeps the two windows in Smoothing from
        // overlapping.
        step_ = std::min(frequency_ * ValueAt(layer_.pitch, progress) * bend * kSampleTime, 0.49f);
        secondStep_ = step_ * std::exp2(layer_.detune / 1200);
        // Swings between 1 and 1 - depth: a depth of 0.4 dips to 0.6.
        swell_ = 1 - layer_.tremolo.depth * 0.5f * (1 - std::cos(kTurn * layer_.tremolo.rate * time));

        // Filtered tests these same sweeps, and index 0 steers first, so no filter runs before it
        // is tuned.
        if (!layer_.lowpass.empty()) lowpass_.Tune(ValueAt(layer_.lowpass, progress), layer_.resonance);
        if (!layer_.highpass.empty()) highpass_.Tune(ValueAt(layer_.highpass, progress), layer_.resonance);
        if (!layer_.bandpass.empty()) bandpass_.Tune(ValueAt(layer_.bandpass, progress), layer_.resonance);
        for (size_t i = 0; i < formants_.size(); ++i) {
            formants_[i].Tune(ValueAt(layer_.formants[i], progress), kFormantResonance);
        }
    }

    float Source() {
        float offset = 0;
        if (layer_.fm.depth > 0) {
            fmPhase_ = Fraction(fmPhase_ + step_ * layer_.fm.rate);
            // The depth is in radians, hence the division into cycles. It fades with the decay, so
            // the tone grows purer as it dies.
            offset = layer_.fm.depth * decayed_ * std::sin(kTurn * fmPhase_) / kTurn;
        }
        phase_ = Fraction(phase_ + step_);
        const float first = Shape(Fraction(phase_ + offset));
        if (layer_.detune == 0) return first;
        secondPhase_ = Fraction(secondPhase_ + secondStep_);
        return 0.5f * (first + Shape(Fraction(secondPhase_ + offset)));
    }

    float Shape(float phase) {
        switch (layer_.wave) {
            case Wave::Sine: return std::sin(kTurn * phase);
            // Starts at 0 and rises like the sine: phase 0.25 gives 1, and 0.75 gives -1.
            case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
            case Wave::Saw: return Saw(phase, step_);
            // Two saws half a cycle apart cancel to a flat -1, then 1, with both edges smoothed.
            case Wave::Square: return Saw(phase, step_) - Saw(Fraction(phase + 0.5f), step_);
            case Wave::Noise: break;
        }
        return noise_.Next();
    }

    float Filtered(float value) {
        if (!formants_.empty()) {
            // Formants run side by side on the same input and are summed; the filters after them
            // run in series.
            float vowel = 0;
            for (Filter& formant : formants_) vowel += formant.Run(value).band;
            value = vowel;
        }
        if (!layer_.lowpass.empty()) value = lowpass_.Run(value).low;
        if (!layer_.highpass.empty()) value = highpass_.Run(value).high;
        if (!layer_.bandpass.empty()) value = bandpass_.Run(value).band;
        return value;
    }

    float Envelope(float time) {
        // Changes decayed_, so it must be called just once a sample. The decay waits until the
        // attack is over.
        if (time >= layer_.attack) decayed_ *= fall_;
        const float rise = std::min(time / layer_.attack, 1.0f);
        // Held 1 second with a release of 0.2, a layer at 1.1 seconds has a fade of 0.5, squared
        // to 0.25.
        const float fade = std::clamp(1 - (time - held_) / layer_.release, 0.0f, 1.0f);
        return rise * decayed_ * fade * fade * swell_;
    }

    // Only referred to, so the layer must outlive its player.
    const Layer& layer_;
    float frequency_, held_;
    Noise noise_;
    Filter lowpass_, highpass_, bandpass_;
    std::vector<Filter> formants_;
    float phase_ = 0, secondPhase_ = 0.2f, fmPhase_ = 0, step_ = 0, secondStep_ = 0;
    float wander_ = 0, swell_ = 1, decayed_ = 1, fall_ = 1;
};

/// A layer with no length is held as long as its note, or until it has died away.
float HeldTime(const Layer& layer, float noteSeconds) {
    // Six decays leave e^-6, about 0.0025 of the peak.
    constexpr float kDecaysToSilence = 6;
    if (layer.length > 0) return layer.length;
    return noteSeconds > 0 ? noteSeconds : layer.attack + layer.decay * kDecaysToSilence;
}

}  // namespace

size_t SampleCount(double seconds) {
    if (seconds < 0) throw engine::Error("{} seconds is below 0: a sound's times and lengths are 0 or more", seconds);
    // Written as a negation so that NaN, which fails every comparison, is refused before the cast.
    if (!(seconds <= kLongestSound)) {
        throw engine::Error("it would last {:.0f} seconds, and a sound lasts at most {}", seconds, kLongestSound);
    }
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

Samples RenderVoice(const Instrument& instrument, float frequency, float seconds) {
    Samples sum;
    uint32_t seed = 0;
    for (const Layer& layer : instrument) {
        const float held = HeldTime(layer, seconds);
        const size_t start = SampleCount(layer.at);
        const size_t count = SampleCount(held + layer.release);
        sum.resize(std::max(sum.size(), start + count));
        // A seed for each layer keeps noise layers from sounding the same noise.
        LayerPlayer player(layer, frequency, held, ++seed);
        for (size_t i = 0; i < count; ++i) sum[start + i] += player.Next(i);
    }
    return sum;
}

}  // namespace pack::sound
