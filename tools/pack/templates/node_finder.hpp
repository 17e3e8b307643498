#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/template.hpp"
#include "pack/source/tree.hpp"

namespace pack {

/// Follows the paths by which fields refer to the nodes of their template.
class NodeFinder {
public:
    explicit NodeFinder(const std::vector<engine::Template::NodeEntry>& nodes);

    /// The node that a path written at `from` means; refuses one that means none or several.
    int Resolve(int from, const Tree& path) const;
    /// The only descendant of that name, or -1.
    int OnlyBelow(int from, std::string_view name) const;

private:
    std::vector<int> Matches(int base, const std::vector<std::string>& parts, bool direct) const;

    const std::vector<engine::Template::NodeEntry>& nodes_;
    std::unordered_map<std::string_view, std::vector<int>> byName_;
};

}  // namespace pack
