#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nightreap::localserver {

/// Draws an index by weight, or -1 when there is nothing to draw. An empty text marks an entry that is out of the draw.
int get_rand(const std::vector<std::string>& weights);
int get_rand(const std::vector<int>& weights);

/// Draws one entry of a comma list by the weights in another. Throws when there is none to draw.
std::string DrawEntry(std::string_view entries, std::string_view weights);

/// Draws up to `count` entries in the same way, none of them twice. An empty entry uses up a draw and gives nothing.
std::vector<std::string> DrawDistinct(std::string_view entries, std::string_view weights, int count);

}  // namespace nightreap::localserver
