#pragma once

#include <map>
#include <string>
#include <vector>

namespace support {

/// Bakes those sources, by their paths in a content folder, as built-in resources, and answers with the refusals that
/// name one of them.
std::vector<std::string> Bake(const std::map<std::string, std::string>& sources);

}  // namespace support
