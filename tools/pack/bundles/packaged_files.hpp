#pragma once

#include <map>
#include <string>

#include "engine/data/bundle.hpp"

namespace pack {

/// Files by their path below the packaged-files folder.
using PackagedFiles = std::map<std::string, std::string>;

/// Makes the bundles, their manifest and "files.txt" from assets named like "configs/lan.txt". Templates, fonts and
/// sounds get a bundle each; other assets share their folder's.
PackagedFiles Package(const engine::Bundle::Assets& assets);

}  // namespace pack
