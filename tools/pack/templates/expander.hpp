#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "pack/source/scope.hpp"

namespace pack {

/// A node as written, with its pieces, styles, repeats and variables worked out.
struct PlainNode {
    std::string name;
    /// Where it was written.
    Place place;
    /// Its transform, tag, layer, flag and components.
    Tree keys;
    std::vector<PlainNode> children;
};

/// Turns template and level sources (docs/content/templates.md) into plain nodes. One serves several threads.
class Expander {
public:
    explicit Expander(const Packer& packer);

    PlainNode ExpandTemplate(const Tree& source);
    std::vector<PlainNode> ExpandLevel(const Tree& source);

private:
    /// Where a node stands: the variables it sees, the file whose own pieces it may use, how deep in pieces it is and
    /// among the nodes, and how many nodes its template or level has so far.
    struct Context {
        const Scope& scope;
        const Tree& file;
        int depth;
        int level;
        int64_t& nodes;
    };

    void AddNodes(std::vector<PlainNode>& nodes, const Tree& written, const Context& context);
    void AddNode(std::vector<PlainNode>& nodes, const Tree& source, const Context& context);
    PlainNode Expand(const Tree& source, const Context& context);
    PlainNode Use(const Tree& piece, const Tree& arguments, const Tree& file, int depth, int level, int64_t& nodes);
    void Overlay(PlainNode& node, const Tree& source, const Context& context);
    void ApplyStyles(PlainNode& node, const Tree& names, const Context& context);
    const Tree& PieceFile(const Tree& name);

    const Packer& packer_;
    Tree theme_;
    Scope themeValues_;
    std::mutex mutex_;
    std::map<std::string, Tree> pieces_;
};

}  // namespace pack
