/*
 * Resolves a written path to a node's index by trying it below the starting node, then below each
 * of its ancestors. The path's last part picks the candidates, and each is checked by walking up
 * its parents. The map's keys view the names in the node list, which must therefore outlive the
 * finder unchanged.
 */
#include "pack/templates/node_finder.hpp"

#include <fmt/core.h>

#include "engine/text/text.hpp"

namespace pack {

NodeFinder::NodeFinder(const std::vector<engine::Template::NodeEntry>& nodes) : nodes_(nodes) {
    for (int i = 0; i < std::ssize(nodes); ++i) byName_[nodes[i].name].push_back(i);
}

// For "a/b", b must be a's own child; a must be a child of the base if direct, else it may stand
// anywhere below it.
std::vector<int> NodeFinder::Matches(int base, const std::vector<std::string>& parts, bool direct) const {
    std::vector<int> matches;
    const auto named = byName_.find(parts.back());
    if (named == byName_.end()) return matches;

    for (const int candidate : named->second) {
        int above = candidate;
        auto part = parts.rbegin();
        for (; part != parts.rend() && above > base && nodes_[above].name == *part; ++part)
            above = nodes_[above].parent;
        // Parents come before their children, so the walk up ends at or before the base.
        while (!direct && above > base) above = nodes_[above].parent;
        if (part == parts.rend() && above == base) matches.push_back(candidate);
    }
    return matches;
}

int NodeFinder::OnlyBelow(int from, std::string_view name) const {
    const auto matches = Matches(from, {std::string(name)}, false);
    return matches.size() == 1 ? matches.front() : -1;
}

int NodeFinder::Resolve(int from, const Tree& path) const {
    auto parts = engine::Split(path.Text(), '/');
    std::erase(parts, ".");
    for (; !parts.empty() && parts.front() == ".." && from >= 0; parts.erase(parts.begin())) from = nodes_[from].parent;
    if (parts.empty() && from >= 0) return from;

    // The nearest base with a match wins, and there a direct match beats deeper ones. The last
    // base tried is -1, above the roots.
    for (int base = from; !parts.empty(); base = nodes_[base].parent) {
        auto matches = Matches(base, parts, true);
        if (matches.empty()) matches = Matches(base, parts, false);
        if (matches.size() == 1) return matches.front();
        if (!matches.empty()) path.Refuse(fmt::format("\"{}\" could be any of {} nodes", path.text, matches.size()));
        if (base < 0) break;
    }
    path.Refuse(fmt::format("there is no node \"{}\"", path.text));
}

}  // namespace pack
