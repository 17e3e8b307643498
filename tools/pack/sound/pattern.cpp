/*
 * Parses the text of a pattern into notes that are placed in steps. Each word except the bar sign
 * takes one step, and notes are appended in ascending order of step, which both the hold sign and
 * the mixing of a track rely on.
 */
#include "pack/sound/pattern.hpp"

#include <cmath>
#include <sstream>

#include "engine/core/error.hpp"
#include "pack/source/limits.hpp"

namespace pack::sound {
namespace {

constexpr float kSoftHit = 0.45f;

/// Of a name such as "A4", "F#2" or "Bb3".
float FrequencyOf(const std::string& name) {
    // A letter's position is its semitone above C. "F#2" gives 2 * 12 + 5 + 1 = 30, which is 27
    // below A4 at 57, so about 92.5 Hz.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    // The "?" makes names of fewer than two characters invalid before name[0] or back() is used,
    // as for the empty name in "A2++C3".
    const std::string_view sign = name.size() < 2 ? "?" : std::string_view(name).substr(1, name.size() - 2);
    const bool valid = (sign.empty() || sign == "#" || sign == "b") && kOctave.find(name[0]) != kOctave.npos;
    if (!valid || !std::isdigit(static_cast<unsigned char>(name.back())))
        throw engine::Error("\"{}\" is no note", name);
    const int key = (name.back() - '0') * 12 + static_cast<int>(kOctave.find(name[0])) + (sign == "#") - (sign == "b");
    return 440 * std::exp2(static_cast<float>(key - kConcertA) / 12);
}

}  // namespace

void ReadPattern(const std::string& pattern, Track& track) {
    std::istringstream words(pattern);
    int step = 0;
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // "A2 - ." makes one note of 2 steps. A hold after a rest lengthens nothing.
        if (word == "-") {
            // Only the notes of the last word may still sound, and they stand last.
            for (auto note = track.notes.rbegin(); note != track.notes.rend() && note->step + note->steps == step;
                 ++note) {
                ++note->steps;
            }
        } else if (word == "x" || word == "o") {
            track.notes.push_back({.step = step, .gain = word == "x" ? 1 : kSoftHit});
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                track.notes.push_back({.step = step, .frequency = FrequencyOf(name)});
            }
        }
        if (++step > kMostCopies || std::ssize(track.notes) > kMostCopies) {
            throw engine::Error("the pattern has more than {} steps or notes", kMostCopies);
        }
    }
    // Playing a track repeats its pattern until a note starts too late, so a pattern of rests
    // would never finish.
    if (track.notes.empty()) throw engine::Error("the pattern has no notes");
    track.patternSteps = step;
}

}  // namespace pack::sound
