/*
 * Collects baked configs, baked prefabs and the shell's tables and sounds into one map from asset
 * name to bytes, then has `Package` turn it into the files written below "streaming". It reads
 * what other bakers wrote, so it has to run after them.
 */
#include "engine/data/json.hpp"
#include "engine/scene/template.hpp"
#include "pack/bundles/packaged_files.hpp"
#include "pack/packer.hpp"

namespace pack {
namespace {

using Assets = engine::Bundle::Assets;

/// The loaders ask for fixed suffixes, whatever form the bytes have.
void AddBaked(Packer& packer, Assets& assets, std::string_view folder, std::string_view extension,
              std::string_view root, std::string_view suffix) {
    // With the root "." and the suffix ".txt", "configs/lan.pb" becomes "configs/lan.txt". With
    // the root "resources", a prefab's name starts at "prefabs/".
    for (const fs::path& file : packer.Written(folder)) {
        if (file.extension() != extension) continue;
        assets[file.lexically_relative(root).replace_extension(suffix).string()] = ReadFile(packer.Baked() / file);
    }
}

void AddShellSounds(Packer& packer, Assets& assets, const engine::Json& table, const Place& place) {
    // The sounds are baked as Sounds/NAME.wav.
    constexpr std::string_view kFolder = "Sounds/";
    for (const engine::Json& row : table.Items()) {
        const std::string path = row["Path"].ToText();
        const std::string name = path.starts_with(kFolder) ? path.substr(kFolder.size()) : path;
        packer.Require("sound", name, place, "Path");
        // The asset keeps the table's full path and ends in ".mp3", though the bytes come from the
        // ".wav". The test keeps a missing sound from being read.
        if (packer.Has("sound", name)) assets[path + ".mp3"] = ReadFile(packer.Baked() / "resources" / (path + ".wav"));
    }
}

void AddShellTables(Packer& packer, Assets& assets) {
    for (const fs::path& file : packer.Sources("shell", ".json")) {
        const Place place{file.string(), 1};
        packer.Try(place, [&] {
            const engine::Json table = engine::Json::Parse(ReadText(file), "the table");
            // The bundle gets the parsed table written anew, not the source text.
            assets["configs/" + file.filename().string()] = table.Write();
            if (file.stem() == "sound") AddShellSounds(packer, assets, table, place);
        });
    }
}

void BakeBundles(Packer& packer) {
    if (packer.Shipped()) return;
    Assets assets;
    AddBaked(packer, assets, "configs", ".pb", ".", ".txt");
    AddBaked(packer, assets, "resources/prefabs", engine::Template::kExtension, "resources", ".prefab");
    AddShellTables(packer, assets);
    // The manifest and the file list cover just the assets of one call, so everything must be
    // gathered first.
    for (const auto& [path, bytes] : Package(assets)) packer.Write(fs::path("streaming") / path, bytes);
}

const Baker kBundles("bundles", Stage::Bundles, BakeBundles);

}  // namespace
}  // namespace pack
