#pragma once

#include <vector>

namespace pack::sound {

constexpr int kSampleRate = 32000;
/// In seconds: six times the longest music, and short enough to be mixed in memory with ease.
constexpr double kLongestSound = 300;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// Frequencies spread evenly over a layer's sweep; one value is a constant, none means "not used".
using Sweep = std::vector<float>;

/// A periodic wobble, or a partial set against the pitch.
struct Modulation {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters. Times are seconds.
struct Layer {
    Wave wave = Wave::Sine;
    Sweep pitch{1.0f};
    float gain = 1;
    float at = 0;
    float length = 0;
    float attack = 0.001f;
    float decay = 0;
    float release = 0.02f;
    float sweep = 0;
    Sweep lowpass;
    Sweep highpass;
    Sweep bandpass;
    std::vector<Sweep> formants;
    float resonance = 0.7f;
    Modulation vibrato;
    Modulation tremolo;
    Modulation fm;
    float detune = 0;
    float rough = 0;
    float drive = 0;
};

using Instrument = std::vector<Layer>;

/// One sounding note of a pattern, placed in steps. A drum hit has the frequency 1.
struct Note {
    int step = 0;
    int steps = 1;
    float frequency = 1;
    float gain = 1;
};

/// A pattern played by one instrument, over and over between two beats.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    int patternSteps = 0;
    float step = 0.25f;
    float from = 0;
    float until = 0;
    std::vector<float> shift{0.0f};
    float gain = 1;
    float pan = 0;
    float dry = 0;
    Modulation echo;
};

/// Everything that makes one clip: layers that start together, tracks on a beat, and the room they sound in.
struct Recipe {
    Instrument layers;
    std::vector<Track> tracks;
    float tempo = 120;
    float beats = 0;
    bool loop = false;
    bool stereo = false;
    float reverb = 0;
    float room = 0.6f;
    float loudness = -16;
};

}  // namespace pack::sound
