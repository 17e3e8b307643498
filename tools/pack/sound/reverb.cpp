#include "pack/sound/reverb.hpp"

#include <cmath>

namespace pack::sound {
namespace {

// Delays in samples, all prime so that their echoes never line up.
constexpr size_t kEchoDelays[] = {887, 1013, 1129, 1259, 1399, 1523};
constexpr size_t kScatterDelays[] = {379, 251, 163};
constexpr size_t kChannelSpread = 18;
constexpr float kBrightness = 0.55f;
constexpr float kScatter = 0.55f;
constexpr float kEchoGain = 0.25f;
/// Keeps a dying echo out of the denormal range, where sums are a hundred times slower.
constexpr float kFloor = 1e-18f;

/// Adds an echo that repeats, duller each time.
void AddEcho(const Samples& input, size_t delay, float room, Samples& output) {
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (room * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, place = 0; i < input.size(); ++i) {
        output[i] += kEchoGain * line[place];
        dulled += kBrightness * (line[place] - dulled);
        line[place] = input[i] + dulled * feedback + kFloor;
        if (++place == delay) place = 0;
    }
}

/// Smears single echoes into a wash without colouring them.
void Scatter(Samples& samples, size_t delay) {
    Samples line(delay);
    size_t place = 0;
    for (float& sample : samples) {
        const float delayed = line[place];
        line[place] = sample + kScatter * delayed + kFloor;
        sample = delayed - kScatter * line[place];
        if (++place == delay) place = 0;
    }
}

}  // namespace

Samples Reflections(const Samples& input, float room, size_t channel) {
    Samples output(input.size());
    for (const size_t delay : kEchoDelays) AddEcho(input, delay + channel * kChannelSpread, room, output);
    for (const size_t delay : kScatterDelays) Scatter(output, delay + channel * kChannelSpread);
    return output;
}

}  // namespace pack::sound
