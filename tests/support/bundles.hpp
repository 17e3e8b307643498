#pragma once

#include "engine/data/bundle.hpp"
#include "engine/io/paths.hpp"
#include "framework/assets/asset_bundle_manager.hpp"

namespace support {

inline std::string ShippedFolder() { return engine::AppDataPath() + "/streaming/"; }

/// Lets the asset loaders read the built game's bundles where they lie, with no start-up.
inline void UseShippedBundles() { Loomkit::AssetBundleManager::Init(ShippedFolder(), true); }

/// The same with some assets added or replaced: `UseBundles({{"configs/shop.txt", proto::Encode(offers)}})`. Call it
/// before anything is loaded.
void UseBundles(const engine::Bundle::Assets& changed);

/// Only makes those the packaged files, for a start-up to copy. Returns their folder.
std::string PackageBundles(const engine::Bundle::Assets& changed);

}  // namespace support
