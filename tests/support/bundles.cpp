/*
 * Merges a test's assets with those of the shipped bundles, packages the result in the test's
 * folder and points the streaming path there. `UseBundles` then also starts the bundle manager on
 * that folder.
 */
#include "support/bundles.hpp"

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/assets/bundle_layout.hpp"
#include "pack/bundles/packaged_files.hpp"
#include "support/engine_test.hpp"

namespace support {
namespace {

namespace layout = Loomkit::BundleLayout;

}  // namespace

void UseBundles(const engine::Bundle::Assets& changed) {
    Loomkit::AssetBundleManager::Init(PackageBundles(changed) + "/", true);
}

std::string PackageBundles(const engine::Bundle::Assets& changed) {
    // The test's assets go in first, and `emplace` leaves a name that is already there alone, so
    // they win over the shipped ones.
    engine::Bundle::Assets assets = changed;
    for (const std::string& file : engine::ListFiles(ShippedFolder())) {
        if (!file.ends_with(layout::kBundleSuffix)) continue;
        const engine::Bundle bundle = engine::Bundle::Open(ShippedFolder() + file, layout::kLeadingBytes);
        for (const auto& [name, bytes] : bundle.assets())
            assets.emplace(name.substr(layout::kAssetPrefix.size()), bytes);
    }
    const std::string folder = TestFolder() + "/packaged";
    for (const auto& [path, bytes] : pack::Package(assets)) engine::WriteFile(folder + "/" + path, bytes);
    engine::SetStreamingAssetsPath(folder);
    return folder;
}

}  // namespace support
