/*
 * Turns parsed YAML into recipes and instruments, and refuses what the mixer could not play.
 * Overloads of Read convert one value each, and Entries applies them to the keys of a map while
 * noting which keys were asked for. Keys that are absent leave the defaults of the structs in
 * place. Range checks follow the reading, so they cover defaults and given values alike.
 */
#include "pack/sound/recipe_reader.hpp"

#include <algorithm>
#include <array>

#include "engine/core/error.hpp"
#include "pack/sound/pattern.hpp"
#include "pack/source/limits.hpp"

namespace pack::sound {
namespace {

// In the order of the enum Wave, because the index found here is cast to it: "saw" is 2,
// Wave::Saw.
constexpr std::array<std::string_view, 5> kWaveNames{"sine", "triangle", "saw", "square", "noise"};

void Read(const Tree& tree, float& value) { value = static_cast<float>(tree.Number()); }
void Read(const Tree& tree, bool& value) { value = tree.Flag(); }
void Read(const Tree& tree, std::string& value) { value = tree.Text(); }

void Read(const Tree& tree, Modulation& modulation) {
    if (tree.List().size() != 2) tree.Refuse("a rate and a depth are expected");
    Read(tree.items[0], modulation.rate);
    Read(tree.items[1], modulation.depth);
}

void Read(const Tree& tree, Wave& wave) {
    const auto name = std::ranges::find(kWaveNames, tree.Text());
    if (name == kWaveNames.end()) tree.Refuse(fmt::format("unknown wave \"{}\"", tree.text));
    wave = static_cast<Wave>(name - kWaveNames.begin());
}

// Declared ahead because the two need each other: the list reader reads layers for an instrument,
// and a layer reads lists for its sweeps.
void Read(const Tree& tree, Layer& layer);

/// A single value stands for a list of one.
template <class T>
void Read(const Tree& tree, std::vector<T>& values) {
    // Drops the default, such as the pitch of 1, so that given values replace it instead of
    // joining it.
    values.clear();
    for (const Tree& element : tree.IsList() ? tree.items : std::vector{tree}) Read(element, values.emplace_back());
    // Code further on counts on at least one value: PlayTrack takes the turn modulo the number of
    // shifts.
    if (values.empty()) tree.Refuse("the list is empty");
}

/// One map, whose keys must all be asked for.
class Entries {
public:
    explicit Entries(const Tree& map) : map_(map) {}

    // Notes the key even when the map lacks it, so RefuseOthers may run only after every known key
    // was asked for.
    const Tree* Take(const std::string& key) {
        taken_.insert(key);
        return map_.Find(key);
    }

    template <class T>
    void operator()(const std::string& key, T& value) {
        if (const Tree* member = Take(key)) Read(*member, value);
    }

    void Require(bool condition, std::string_view reason) const {
        if (!condition) map_.Refuse(reason);
    }

    void RefuseOthers() const {
        for (const Tree& member : map_.Members()) {
            if (!taken_.contains(member.key)) member.Refuse(fmt::format("unknown setting \"{}\"", member.key));
        }
    }

private:
    const Tree& map_;
    std::set<std::string> taken_;
};

// Sweeps that are not used are empty and pass. Attack, release and resonance are bundled as one
// more sweep to share the test, which also fails for NaN.
bool HasSoundValues(const Layer& layer) {
    std::vector<Sweep> sweeps = layer.formants;
    sweeps.insert(sweeps.end(), {layer.pitch, layer.lowpass, layer.highpass, layer.bandpass});
    sweeps.push_back({layer.attack, layer.release, layer.resonance});
    const auto positive = [](const Sweep& sweep) { return std::ranges::all_of(sweep, [](float v) { return v > 0; }); };
    return layer.at >= 0 && std::ranges::all_of(sweeps, positive);
}

void Read(const Tree& tree, Layer& layer) {
    Entries field(tree);
    field("wave", layer.wave);
    field("pitch", layer.pitch);
    field("gain", layer.gain);
    field("at", layer.at);
    field("length", layer.length);
    field("attack", layer.attack);
    field("decay", layer.decay);
    field("release", layer.release);
    field("sweep", layer.sweep);
    field("lowpass", layer.lowpass);
    field("highpass", layer.highpass);
    field("bandpass", layer.bandpass);
    field("formants", layer.formants);
    field("resonance", layer.resonance);
    field("vibrato", layer.vibrato);
    field("tremolo", layer.tremolo);
    field("fm", layer.fm);
    field("detune", layer.detune);
    field("rough", layer.rough);
    field("drive", layer.drive);
    field.RefuseOthers();
    field.Require(HasSoundValues(layer),
                  "frequencies, attack, release and resonance must be above 0, and at not below");
}

Track ReadTrack(const Tree& tree, const Recipe& recipe, const Instruments& instruments) {
    Entries field(tree);
    Track track;
    std::string instrument, notes;
    field("play", instrument);
    field("notes", notes);
    field("step", track.step);
    field("from", track.from);
    field("until", track.until);
    field("shift", track.shift);
    field("gain", track.gain);
    field("pan", track.pan);
    field("dry", track.dry);
    field("echo", track.echo);
    field.RefuseOthers();
    // Checked before at(), whose own exception would not tell where in the content the mistake
    // stands.
    field.Require(instruments.contains(instrument), fmt::format("unknown instrument \"{}\"", instrument));
    // The step is a divisor below and moves the track forward when it is played. A pan beyond 1
    // would put a negative number under the square root in Desk::Place.
    field.Require(track.step > 0 && track.from >= 0 && std::abs(track.pan) <= 1, "step, from or pan is out of range");
    track.instrument = instruments.at(instrument);
    try {
        ReadPattern(notes, track);
    } catch (const engine::Error& error) {
        tree.Refuse(error.what());
    }
    // Without an end of its own, a track fills the sound's beats, or plays once if there are none.
    // From 4 with 8 steps of 0.25, once is 6; with 16 beats the track repeats until 16.
    const float once = track.from + static_cast<float>(track.patternSteps) * track.step;
    if (track.until == 0) track.until = recipe.beats > 0 ? recipe.beats : once;
    const double steps = (track.until - track.from) / track.step;
    // Written as a negation so that NaN is refused too. It bounds the repeated steps, while
    // ReadPattern bounds a single pass.
    if (!(steps <= kMostCopies)) {
        tree.Refuse(fmt::format("it plays {:.0f} steps, and a track plays at most {}", steps, kMostCopies));
    }
    return track;
}

}  // namespace

Recipe ReadRecipe(const Tree& tree, const Instruments& instruments) {
    Recipe recipe;
    Entries field(tree);
    field("tempo", recipe.tempo);
    field("beats", recipe.beats);
    field("loop", recipe.loop);
    field("stereo", recipe.stereo);
    field("reverb", recipe.reverb);
    field("room", recipe.room);
    field("loudness", recipe.loudness);
    field("layers", recipe.layers);
    // Read after the beats, since ReadTrack takes a track's default end from them.
    if (const Tree* tracks = field.Take("tracks")) {
        for (const Tree& track : tracks->List()) recipe.tracks.push_back(ReadTrack(track, recipe, instruments));
    }
    field.RefuseOthers();
    field.Require(!recipe.layers.empty() || !recipe.tracks.empty(), "a sound needs layers or tracks");
    field.Require(recipe.tempo > 0 && recipe.room > 0, "tempo and room must be above 0");
    // The mixer folds a loop's tail modulo this length, so it cannot be 0.
    field.Require(!recipe.loop || recipe.beats > 0, "a loop needs its length in beats");
    return recipe;
}

Instruments ReadInstruments(const Tree& tree) {
    Instruments instruments;
    // An instrument is a list of layers, or a single layer written without a list.
    for (const Tree& member : tree.Members()) Read(member, instruments[member.key]);
    return instruments;
}

}  // namespace pack::sound
