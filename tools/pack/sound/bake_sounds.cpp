/*
 * Bakes each sound of the content's sound files into a WAV resource. The instruments are read
 * first, outside ForEach, and are then shared unchanged by the files that are worked on side by
 * side. Each sound goes through recipe, mix and encoding only when the cache has no result for it.
 */
#include "engine/core/error.hpp"
#include "pack/packer.hpp"
#include "pack/sound/mixdown.hpp"
#include "pack/sound/recipe_reader.hpp"

namespace pack::sound {
namespace {

void BakeSounds(Packer& packer) {
    const fs::path instrumentFile = packer.Content() / "sounds/instruments.yaml";
    const std::string instrumentText = fs::exists(instrumentFile) ? ReadText(instrumentFile) : "";
    const Instruments instruments = ReadInstruments(Tree::Parse(instrumentText, instrumentFile));

    // A file stops at its first mistake, and any sound may have stood after it.
    packer.ForEach(
        packer.Sources("sounds", ".yaml"),
        [&](const fs::path& source) {
            if (source == instrumentFile) return;
            const std::string text = ReadText(source);
            const Tree sounds = Tree::Parse(text, source);
            for (const Tree& sound : sounds.Members()) {
                const std::string& name = sound.key;
                const auto bake = [&] {
                    const Recipe recipe = ReadRecipe(sound, instruments);
                    // ReadRecipe refuses by itself, but an error from the mix names no sound, so
                    // it is turned into a refusal by the sound's own node.
                    try {
                        return EncodeWav(MixDown(recipe));
                    } catch (const engine::Error& error) {
                        sound.Refuse(error.what());
                    }
                };
                // The name tells apart sounds that share one file's text. An edit to the
                // instruments bakes every sound anew.
                packer.WriteResource("Sounds/" + name + ".wav",
                                     packer.Cached("sound", name + text + instrumentText, bake));
                packer.Declare("sound", name);
            }
        },
        [](const fs::path&) {
            return std::vector<Asset>{{"sound", ""}};
        });
}

const Baker kSounds("sounds", Stage::Assets, BakeSounds);

}  // namespace
}  // namespace pack::sound
