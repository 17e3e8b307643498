/*
 * Expands YAML sources into plain nodes: it resolves variables, repeats nodes, fills in pieces and
 * lays styles and overrides over them. `Expand` makes one node by letting `Use` build the piece
 * and `Overlay` apply what its user wrote; `Overlay` hands the children to `AddNodes`, which leads
 * back to `Expand`. A `Context` goes down with the scope, the file whose `pieces` can be used,
 * both depths and a node count shared by the whole expansion. Pieces from files are loaded on
 * demand and kept for later sources.
 */
#include "pack/templates/expander.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/text/text.hpp"
#include "pack/source/limits.hpp"

namespace pack {
namespace {

// Counts pieces and styles that use each other: a use at depth 32 still passes, one at 33 is
// refused. A piece that uses itself at its root never comes through `AddNode`, so the limits there
// would not end the recursion.
constexpr int kDeepestUse = 32;
/// How deep nodes may nest, with those of the pieces that they use: many times what a window needs, and shallow enough
/// for the readers that walk them.
constexpr int kDeepestNode = 64;

// Stands for a member that is not there, so that callers can chain look-ups and walk the result
// without a check.
const Tree kNothing;

const Tree& MemberOf(const Tree& map, std::string_view key) {
    const Tree* member = map.Find(key);
    return member ? *member : kNothing;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Fields are merged one by one: {color: red, size: 4} overlaid with {color: blue} gives {color:
// blue, size: 4}. A component written with no value at all is taken away instead, which is why {}
// is needed for one without fields.
void MergeComponent(Tree& keys, Tree component) {
    Tree* present = keys.Find(component.key);
    if (component.IsNull()) {
        if (!present) component.Refuse("write {} for a component with no fields");
        keys.items.erase(keys.items.begin() + (present - keys.items.data()));
    } else if (present) {
        for (const Tree& field : component.Members()) present->Set(field);
    } else {
        keys.Set(std::move(component));
    }
}

// Goes on below a match too, since `Descendant` must see duplicates to refuse them. The pointers
// hold only until one of the `children` lists changes.
void CollectNamed(PlainNode& node, std::string_view name, std::vector<PlainNode*>& found) {
    for (PlainNode& child : node.children) {
        if (child.name == name) found.push_back(&child);
        CollectNamed(child, name, found);
    }
}

/// Each part of the path is a child or, failing that, the only descendant of that name.
PlainNode& Descendant(PlainNode& root, const Tree& path) {
    PlainNode* node = &root;
    for (const std::string& name : engine::Split(path.Text(), '/')) {
        auto& children = node->children;
        const auto child =
            std::find_if(children.begin(), children.end(), [&](auto& each) { return each.name == name; });
        std::vector<PlainNode*> found;
        // A direct child wins over deeper nodes of that name, and the first of two such children
        // is taken.
        child != children.end() ? found.push_back(&*child) : CollectNamed(*node, name, found);
        if (found.size() != 1) path.Refuse(fmt::format("{} nodes are named \"{}\" here", found.size(), name));
        node = found.front();
    }
    return *node;
}

}  // namespace

Expander::Expander(const Packer& packer) : packer_(packer) {
    const fs::path theme = (packer.Shipped() ? *packer.Shipped() : packer).Content() / "theme.yaml";
    if (fs::exists(theme)) theme_ = Tree::Load(theme);
    themeValues_.DefineAll(MemberOf(theme_, "values"));
}

PlainNode Expander::ExpandTemplate(const Tree& source) {
    int64_t nodes = 0;
    // A template is treated as a piece used without arguments: its `params` take their defaults,
    // and the `pieces` in its file can be used by name.
    PlainNode root = Use(source, kNothing, source, 0, 0, nodes);
    root.place = source.Where();
    return root;
}

std::vector<PlainNode> Expander::ExpandLevel(const Tree& source) {
    Scope scope(&themeValues_);
    scope.DefineAll(MemberOf(source, "let"));
    if (source.IsMap()) {
        for (const Tree& member : source.items) {
            if (!IsOneOf(member.key, {"let", "pieces", "roots"})) member.Refuse("a level has let, pieces and roots");
        }
    }
    std::vector<PlainNode> roots;
    int64_t nodes = 0;
    // A source that is not a map is itself the list of roots.
    AddNodes(roots, source.IsMap() ? MemberOf(source, "roots") : source, {scope, source, 0, 0, nodes});
    return roots;
}

void Expander::AddNodes(std::vector<PlainNode>& nodes, const Tree& written, const Context& context) {
    // A variable may stand for the list. What it gives is the list, or is refused: it may be another "$...".
    Tree resolved;
    const bool isVariable = written.IsScalar() && written.text.starts_with('$');
    if (isVariable) resolved = context.scope.Resolve(written);
    for (const Tree& source : (isVariable ? resolved : written).List()) {
        const Tree* each = source.Find("each");
        if (!each) {
            AddNode(nodes, source, context);
            continue;
        }
        // `each` is worked out in the outer scope and cannot see the node's own `let`. That and
        // `if` are read anew in each turn, so a condition can drop single copies.
        context.scope.ForEach(*each, [&](const Scope& turn) {
            AddNode(nodes, source, {turn, context.file, context.depth, context.level, context.nodes});
        });
    }
}

void Expander::AddNode(std::vector<PlainNode>& nodes, const Tree& source, const Context& context) {
    // Copies within copies multiply.
    if (++context.nodes > kMostCopies) {
        source.Refuse(fmt::format("with the copies around it, this makes more than {} nodes", kMostCopies));
    }
    if (context.level > kDeepestNode) {
        source.Refuse(
            fmt::format("nodes nest here more than {} deep, with the nodes of the pieces around it", kDeepestNode));
    }
    Scope scope(&context.scope);
    scope.DefineAll(MemberOf(source, "let"));
    const Tree* condition = source.Find("if");
    if (!condition || scope.Holds(*condition)) {
        nodes.push_back(Expand(source, {scope, context.file, context.depth, context.level, context.nodes}));
        // Set last, so that the root of a piece bears the place of the node that uses it. The
        // nodes below it keep their places in the piece's file, which `CompileLevel` relies on.
        nodes.back().place = source.Where();
    }
}

PlainNode Expander::Expand(const Tree& source, const Context& context) {
    PlainNode node;
    if (const Tree* use = source.Find("use")) {
        if (context.depth > kDeepestUse) use->Refuse("this piece uses itself");
        const Tree name = context.scope.Resolve(*use);
        // A piece in the file at hand comes before a piece file of the same name. The file of the
        // chosen piece is passed on, so that a `use` inside it finds the pieces written beside it.
        const Tree* own = MemberOf(context.file, "pieces").Find(name.Text());
        const Tree& file = own ? context.file : PieceFile(name);
        node = Use(own ? *own : file, context.scope.Resolve(MemberOf(source, "with")), file, context.depth + 1,
                   context.level, context.nodes);
        // An unnamed piece "ui/Button" becomes "Button"; a `name` beside the `use` still wins, as
        // `Overlay` runs after this.
        if (node.name.empty()) node.name = fs::path(name.text).filename();
    }
    Overlay(node, source, context);
    return node;
}

PlainNode Expander::Use(const Tree& piece, const Tree& arguments, const Tree& file, int depth, int level,
                        int64_t& nodes) {
    const Tree& parameters = MemberOf(piece, "params");
    for (const Tree& argument : arguments.Members()) {
        if (!parameters.Find(argument.key)) argument.RefuseKey("the piece has no such parameter");
    }
    // Starts from the theme and not from the user's scope, so a piece sees nothing of its user but
    // the arguments, which were resolved before the call.
    Scope scope(&themeValues_);
    for (const Tree& parameter : parameters.Members()) {
        const Tree* argument = arguments.Find(parameter.key);
        // Defaults are resolved in the order written, so one can refer to a parameter above it: if
        // `width` is 100 by default but 40 is passed, a later default that uses it sees 40.
        scope.Define(parameter.key, argument ? *argument : scope.Resolve(parameter));
    }
    scope.DefineAll(MemberOf(piece, "let"));
    return Expand(piece, {scope, file, depth, level, nodes});
}

void Expander::Overlay(PlainNode& node, const Tree& source, const Context& context) {
    // Styles come first, so that the node's own keys win over them.
    if (const Tree* style = source.Find("style")) ApplyStyles(node, context.scope.Resolve(*style), context);
    for (const Tree& member : source.Members()) {
        if (member.key == "name") {
            node.name = context.scope.Resolve(member).Text();
        } else if (IsOneOf(member.key, {"at", "rotate", "scale", "tag", "layer", "active"})) {
            node.keys.Set(context.scope.Resolve(member));
        } else if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
            MergeComponent(node.keys, context.scope.Resolve(member));
        } else if (!IsOneOf(member.key,
                            {"children", "set", "style", "use", "with", "each", "let", "if", "params", "pieces"})) {
            member.RefuseKey("a node has no such key");
        }
    }
    for (const Tree& change : MemberOf(source, "set").Members()) {
        // This runs before the children written here are added, so the paths reach only nodes that
        // the piece, a style or an earlier change made. The target is looked up anew for each
        // change, as the one before may have added nodes or renamed them.
        Overlay(Descendant(node, context.scope.Resolve(change.WithText(change.key))), change, context);
    }
    AddNodes(node.children, MemberOf(source, "children"),
             {context.scope, context.file, context.depth, context.level + 1, context.nodes});
}

void Expander::ApplyStyles(PlainNode& node, const Tree& names, const Context& context) {
    if (!names.IsScalar()) {
        // Later styles in the list win over earlier ones.
        for (const Tree& name : names.List()) ApplyStyles(node, name, context);
    } else if (!names.text.empty()) {
        const Tree* style = MemberOf(theme_, "styles").Find(names.text);
        if (!style) names.Refuse(fmt::format("there is no style \"{}\"", names.text));
        if (context.depth > kDeepestUse) names.Refuse("this style uses itself");
        // A style is resolved with the theme's values only and cannot see the variables of the
        // node that it is applied to.
        Overlay(node, *style, {themeValues_, theme_, context.depth + 1, context.level, context.nodes});
    }
}

const Tree& Expander::PieceFile(const Tree& name) {
    // Held while loading, so that two threads do not load the same piece. The result is used after
    // the lock is released and while other pieces are added, so entries must keep their address
    // and must not be removed.
    const std::lock_guard lock(mutex_);
    if (const auto found = pieces_.find(name.text); found != pieces_.end()) return found->second;

    const auto keep = [&](Tree file) -> const Tree& { return pieces_[name.text] = std::move(file); };
    // The packer's own content comes before the shipped one as a whole: its template of that name
    // wins over a shipped piece. Within one content, a piece file comes before a generated piece,
    // and that before a template.
    for (const Packer* packer = &packer_; packer; packer = packer->Shipped()) {
        const fs::path piece = packer->Content() / "pieces" / (name.text + ".yaml");
        const fs::path whole = packer->Content() / "templates" / (name.text + ".yaml");
        if (fs::exists(piece)) return keep(Tree::Load(piece));
        if (const auto* yaml = packer->GeneratedPiece(name.text)) return keep(Tree::Parse(*yaml, name.text));
        if (fs::exists(whole)) return keep(Tree::Load(whole));
    }
    // The name was known but its source was refused, so this error is marked as following from
    // that one and does not claim that the piece does not exist.
    if (packer_.IsLost({"piece", name.text})) {
        throw ContentError(name.Where(), "its model was refused", ContentError::Kind::Following);
    }
    name.Refuse(fmt::format("there is no piece \"{}\"", name.text));
}

}  // namespace pack
