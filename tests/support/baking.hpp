#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace support {

/// Bakes those sources, by their paths in a content folder, as built-in resources, and answers with the refusals that
/// name one of them.
std::vector<std::string> Bake(const std::map<std::string, std::string>& sources);
/// `Bake` in a child process within the bounds that a runaway would pass (see `WithinBounds`).
std::vector<std::string> BakeWithinBounds(const std::map<std::string, std::string>& sources);

/// A copy of the shipped content in the test's folder, beside the build's cache, which holds all but the tables. The
/// cache is keyed by the packer's sources too, so they stand beside it. Answers with the copy's content folder; each
/// call makes it anew.
std::filesystem::path CopyOfShippedContent();

}  // namespace support
