#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.hpp"

/// What the packer and the loader must agree on.
namespace Loomkit::BundleLayout {

constexpr std::string_view kBundleSuffix = ".ab";
constexpr std::string_view kAssetPrefix = "Assets/res/";
constexpr std::string_view kManifestFile = "bundles";
constexpr std::string_view kManifestAsset = "AssetBundleManifest";
/// What stands in front of a scrambled bundle. The manifest has none.
constexpr size_t kLeadingBytes = 48;

/// For each bundle file, all that it depends on.
using Manifest = engine::OrderedMap<std::string, std::vector<std::string>>;

}  // namespace Loomkit::BundleLayout
