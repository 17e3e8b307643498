#include "pack/bundles/packaged_files.hpp"

#include <fmt/core.h>

#include "engine/data/crypto.hpp"
#include "engine/data/proto.hpp"
#include "engine/text/text.hpp"
#include "framework/assets/bundle_layout.hpp"

namespace pack {
namespace {

namespace layout = Loomkit::BundleLayout;

std::string BundleFileOf(const std::string& asset) {
    const std::string suffix = asset.substr(asset.rfind('.'));
    const bool isAlone = suffix == ".prefab" || suffix == ".mp3" || suffix == ".ttf" || suffix == ".otf";
    return engine::ToLower(asset.substr(0, asset.rfind(isAlone ? '.' : '/'))) + std::string(layout::kBundleSuffix);
}

/// The version comes from the listed digests, so it changes whenever a file does. It is never 0, the version of a
/// device that has nothing yet.
std::string ListOf(const PackagedFiles& files) {
    constexpr int kVersionDigits = 7;
    std::string lines;
    for (const auto& [path, bytes] : files) lines += fmt::format("{}|{}\n", path, engine::Md5Hex(bytes));
    const int version = 1 + std::stoi(engine::Md5Hex(lines).substr(0, kVersionDigits), nullptr, 16);
    return fmt::format("version|{}\npath|md5\n{}", version, lines);
}

}  // namespace

PackagedFiles Package(const engine::Bundle::Assets& assets) {
    std::map<std::string, engine::Bundle::Assets> bundles;
    for (const auto& [path, bytes] : assets)
        bundles[BundleFileOf(path)][std::string(layout::kAssetPrefix) + path] = bytes;

    PackagedFiles files;
    layout::Manifest manifest;
    for (const auto& [file, contents] : bundles) {
        files[file] = std::string(layout::kLeadingBytes, '\0') + engine::Bundle::Write(contents);
        // Bundled assets refer only to built-in resources, so no bundle depends on another.
        manifest.Add(file, {});
    }
    files[std::string(layout::kManifestFile)] =
        engine::Bundle::Write({{std::string(layout::kManifestAsset), engine::proto::Encode(manifest)}});
    files.emplace("files.txt", ListOf(files));
    return files;
}

}  // namespace pack
