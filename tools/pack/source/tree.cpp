#include "pack/source/tree.hpp"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <mutex>
#include <utility>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/source/left_open.hpp"

namespace pack {

/// The values that one text may hold, with its aliases spelt out: many times those of the largest source, and few
/// enough to be held with ease. Aliases of aliases multiply.
constexpr int64_t kMostValues = 1'000'000;

class TreeReader {
public:
    TreeReader(const std::string* file, int firstLine) : file_(file), firstLine_(firstLine) {}

    /// `keyLine` is the line of the key that it stands under, where an alias that it holds was written.
    Tree Read(const YAML::Node& node, int keyLine) {
        Tree tree;
        tree.file_ = file_;
        tree.line_ = node.Mark().line + firstLine_;
        if (++values_ > kMostValues) {
            throw ContentError({*file_, keyLine},
                               fmt::format("with its aliases, this holds more than {} values", kMostValues));
        }
        if (node.IsScalar()) {
            tree.kind = Tree::Kind::Scalar;
            tree.text = node.Scalar();
        } else if (node.IsSequence()) {
            tree.kind = Tree::Kind::List;
            for (const auto& element : node) tree.items.push_back(Read(element, keyLine));
        } else if (node.IsMap()) {
            tree.kind = Tree::Kind::Map;
            for (const auto& entry : node) {
                const int line = entry.first.Mark().line + firstLine_;
                Tree member = Read(entry.second, line);
                member.key = entry.first.Scalar();
                member.line_ = line;
                if (tree.Find(member.key)) member.Refuse(fmt::format("\"{}\" is written twice", member.key));
                tree.items.push_back(std::move(member));
            }
        }
        return tree;
    }

private:
    const std::string* file_;
    int firstLine_;
    int64_t values_ = 0;
};

namespace {

/// Trees are copied by the thousand, so they share their file's name.
const std::string* Interned(const std::string& file) {
    static std::mutex mutex;
    static std::set<std::string> files;
    const std::lock_guard lock(mutex);
    return &*files.insert(file).first;
}

/// Whether the whitespace before that line's text holds a tab.
bool IndentsWithATab(std::string_view yaml, int line) {
    const std::vector<std::string> lines = engine::SplitLines(yaml);
    if (line < 0 || line >= std::ssize(lines)) return false;
    const std::string& text = lines[line];
    return text.substr(0, text.find_first_not_of(" \t")).find('\t') != std::string::npos;
}

/// The parser's reason, in words that say what to mend.
std::string ReasonOf(const YAML::Exception& error, const std::string& yaml) {
    // The parser's own words for a tab depend on what the line would have been.
    if (IndentsWithATab(yaml, error.mark.line)) return "a tab indents this line: YAML indents with spaces only";
    if (error.msg == YAML::ErrorMsg::UNKNOWN_ANCHOR && error.mark.pos >= 0) {
        // The parser stops at the alias's "*".
        const std::string_view alias = std::string_view(yaml).substr(error.mark.pos);
        const std::string_view name = alias.substr(1, alias.find_first_of(" \t\r\n,[]{}") - 1);
        return fmt::format("there is no anchor \"{}\" for *{}: an alias takes an anchor written above it in its file",
                           name, name);
    }
    constexpr std::string_view kNoIndentFits =
        "this line is indented as no list or map above it: line it up with the one it belongs to";
    static const std::map<std::string_view, std::string_view> kPlainer = {
        {YAML::ErrorMsg::MAP_VALUE,
         "a \": \" cannot stand here: line this key up with the keys above it, or quote a value that holds \": \""},
        {YAML::ErrorMsg::END_OF_MAP, kNoIndentFits},
        {YAML::ErrorMsg::END_OF_SEQ, kNoIndentFits},
        {YAML::ErrorMsg::END_OF_MAP_FLOW,
         "a { before this is not closed with }; quote a value within it that holds \", \" or \": \""},
        {YAML::ErrorMsg::END_OF_SEQ_FLOW,
         "a [ before this is not closed with ]; quote a value within it that holds \", \" or \": \""},
        {YAML::ErrorMsg::FLOW_END, "this closes a bracket that is not open: [ closes with ] and { with }"},
        {YAML::ErrorMsg::UNKNOWN_TOKEN, "a value cannot start with @ or `: quote it"},
    };
    const auto plainer = kPlainer.find(error.msg);
    return plainer == kPlainer.end() ? error.msg : std::string(plainer->second);
}

ContentError NotClosed(const LeftOpen& open, const std::string& file, int firstLine) {
    const char closing = open.mark == '[' ? ']' : open.mark == '{' ? '}' : open.mark;
    const std::string reason =
        closing == open.mark
            ? fmt::format("the text that {0} opens here is not closed: end it with {0}", closing)
            : fmt::format("this {} is not closed: end it with {}, or indent the lines within it deeper than this one",
                          open.mark, closing);
    return {{file, open.line + firstLine}, reason, ContentError::Kind::Unreadable};
}

/// The refusal of a text that the parser cannot read. A quote or bracket left open is told where it opened: the parser
/// stops only where what follows cannot be within it, often many lines later.
ContentError Unparsed(const YAML::Exception& error, const std::string& yaml, const std::string& file, int firstLine) {
    const size_t end = error.mark.pos < 0 ? yaml.size() : size_t(error.mark.pos);
    const bool atEnd = end >= yaml.size() || error.msg == YAML::ErrorMsg::EOF_IN_SCALAR;
    const std::optional<LeftOpen> open =
        IndentsWithATab(yaml, error.mark.line) ? std::nullopt : FindLeftOpen(yaml, end, atEnd);
    if (open) return NotClosed(*open, file, firstLine);
    return {{file, error.mark.line + firstLine}, ReasonOf(error, yaml), ContentError::Kind::Unreadable};
}

}  // namespace

Tree Tree::Parse(const std::string& yaml, const std::string& file, int firstLine) {
    try {
        // The parser ends a document quietly where a line fits neither the list nor the map above it.
        const std::vector<YAML::Node> documents = YAML::LoadAll(yaml);
        if (const std::optional<LeftOpen> open = QuoteOpenAtTheEnd(yaml)) throw NotClosed(*open, file, firstLine);
        if (documents.size() > 1) {
            throw ContentError({file, documents[1].Mark().line + firstLine},
                               "this is not part of the list or map above it, so it would not be read",
                               ContentError::Kind::Unreadable);
        }
        const YAML::Node root = documents.empty() ? YAML::Node() : documents[0];
        return TreeReader(Interned(file), firstLine).Read(root, root.Mark().line + firstLine);
    } catch (const YAML::Exception& error) {
        throw Unparsed(error, yaml, file, firstLine);
    } catch (ContentError& error) {
        error.kind = ContentError::Kind::Unreadable;
        throw;
    }
}

Tree Tree::Load(const fs::path& file) { return Parse(ReadText(file), file); }

Tree Tree::At(const Place& place, Kind kind) {
    Tree tree;
    tree.kind = kind;
    tree.file_ = Interned(place.file);
    tree.line_ = place.line;
    return tree;
}

const std::string& Tree::Text() const {
    if (!IsScalar()) Refuse("a single value is needed here (quote a text that starts with #)");
    return text;
}

double Tree::Number() const {
    const auto number = engine::TryParseDouble(Text());
    if (!number) Refuse(fmt::format("\"{}\" is not a number", text));
    return *number;
}

bool Tree::Flag() const {
    if (Text() == "true" || text == "1") return true;
    if (text != "false" && text != "0") Refuse(fmt::format("\"{}\" is neither true nor false", text));
    return false;
}

const std::vector<Tree>& Tree::List() const {
    if (!IsList() && !IsNull()) Refuse("a list is needed here");
    return items;
}

const std::vector<Tree>& Tree::Members() const {
    if (!IsMap() && !IsNull()) Refuse("a map is needed here");
    return items;
}

const Tree* Tree::Find(std::string_view member) const {
    if (!IsMap()) return nullptr;
    for (const Tree& item : items) {
        if (item.key == member) return &item;
    }
    return nullptr;
}

Tree* Tree::Find(std::string_view member) { return const_cast<Tree*>(std::as_const(*this).Find(member)); }

void Tree::Set(Tree member) {
    kind = Kind::Map;
    if (Tree* present = Find(member.key)) {
        *present = std::move(member);
    } else {
        items.push_back(std::move(member));
    }
}

Tree Tree::WithText(std::string newText) const {
    Tree scalar;
    scalar.kind = Kind::Scalar;
    scalar.key = key;
    scalar.text = std::move(newText);
    scalar.file_ = file_;
    scalar.line_ = line_;
    scalar.keyFile_ = keyFile_;
    scalar.keyLine_ = keyLine_;
    return scalar;
}

void Tree::Refuse(std::string_view reason) const {
    throw ContentError(Where(), key.empty() ? std::string(reason) : fmt::format("{}: {}", key, reason));
}

void Tree::RefuseKey(std::string_view reason) const {
    throw ContentError(KeyWhere(), key.empty() ? std::string(reason) : fmt::format("{}: {}", key, reason));
}

void Tree::TakeKeyOf(const Tree& member) {
    key = member.key;
    keyFile_ = member.keyFile_ ? member.keyFile_ : member.file_;
    keyLine_ = member.keyFile_ ? member.keyLine_ : member.line_;
}

}  // namespace pack
