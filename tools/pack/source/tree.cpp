#include "pack/source/tree.hpp"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/source/left_open.hpp"
#include "pack/source/limits.hpp"

namespace pack {

/// How deep lists and maps may nest, aliases spelt out: many times what the content needs, and shallow enough for
/// every reader that walks them.
constexpr int kDeepestNesting = 100;

/// Builds trees from the parser's events as it reads, so that a text beyond a bound is refused before it is held.
class TreeReader final : public YAML::EventHandler {
public:
    TreeReader(const std::string* file, int firstLine) : file_(file), firstLine_(firstLine) {}

    /// The documents read, in turn.
    std::vector<Tree> documents;
    /// Where each began.
    std::vector<int> starts;

    void OnDocumentStart(const YAML::Mark& mark) override { starts.push_back(LineOf(mark)); }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Close(Start(mark, Tree::Kind::Null, anchor));
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        Tree tree = Start(mark, Tree::Kind::Scalar, anchor);
        tree.text = value;
        Close(std::move(tree));
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Place place{*file_, LineOf(mark)};
        const auto anchored = anchors_.find(anchor);
        if (anchored == anchors_.end()) {
            const auto open = std::ranges::find(open_, anchor, &Open::anchor);
            throw ContentError(place, fmt::format("*{0} stands within its own anchor &{0}, so it would hold itself "
                                                  "without end",
                                                  open != open_.end() ? open->anchorName : ""));
        }
        const Anchored& copy = anchored->second;
        Count(copy.values, place);
        if (std::ssize(open_) + copy.height > kDeepestNesting) TooDeep(place);
        depthOfClosed_ = copy.height;
        sizeOfClosed_ = copy.values;
        Close(copy.tree, false);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        StartCollection(mark, Tree::Kind::List, anchor);
    }
    void OnSequenceEnd() override { EndCollection(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        StartCollection(mark, Tree::Kind::Map, anchor);
    }
    void OnMapEnd() override { EndCollection(); }

    void OnAnchor(const YAML::Mark&, const std::string& name) override { anchorName_ = name; }

private:
    /// A list or map whose items are being read.
    struct Open {
        Tree tree;
        YAML::anchor_t anchor;
        std::string anchorName;
        /// The values that it holds so far, itself too.
        int64_t size = 1;
        /// How deep the items read so far nest.
        int height = 0;
        /// In a map, the key whose value comes next, and its line.
        std::optional<std::pair<std::string, int>> key;
        std::unordered_set<std::string> keys;
    };
    struct Anchored {
        Tree tree;
        int64_t values;
        int height;
    };

    int LineOf(const YAML::Mark& mark) const { return mark.line + firstLine_; }

    void Count(int64_t values, const Place& place) {
        values_ += values;
        if (values_ > kMostValues) {
            throw ContentError(place, fmt::format("with its aliases, this holds more than {} values", kMostValues));
        }
    }

    [[noreturn]] static void TooDeep(const Place& place) {
        throw ContentError(
            place, fmt::format("lists and maps nest here more than {} deep, aliases spelt out", kDeepestNesting));
    }

    Tree Start(const YAML::Mark& mark, Tree::Kind kind, YAML::anchor_t anchor) {
        Tree tree;
        tree.kind = kind;
        tree.file_ = file_;
        tree.line_ = LineOf(mark);
        Count(1, tree.Where());
        anchor_ = anchor;
        depthOfClosed_ = 0;
        sizeOfClosed_ = 1;
        return tree;
    }

    void StartCollection(const YAML::Mark& mark, Tree::Kind kind, YAML::anchor_t anchor) {
        Tree tree = Start(mark, kind, anchor);
        if (std::ssize(open_) >= kDeepestNesting) TooDeep(tree.Where());
        open_.push_back({std::move(tree), anchor, std::exchange(anchorName_, {})});
    }

    void EndCollection() {
        Open open = std::move(open_.back());
        open_.pop_back();
        anchor_ = open.anchor;
        depthOfClosed_ = open.height + 1;
        sizeOfClosed_ = open.size;
        if (anchor_ != YAML::NullAnchor) Keep(open.tree);
        Close(std::move(open.tree), false);
    }

    /// Keeps a copy of the anchored value that was last read, for its aliases.
    void Keep(const Tree& tree) {
        Count(sizeOfClosed_, tree.Where());
        anchors_[anchor_] = {tree, sizeOfClosed_, depthOfClosed_};
    }

    /// Puts a value that was read whole where it belongs. `isNew` is false for one kept as an anchor already.
    void Close(Tree tree, bool isNew = true) {
        if (isNew && anchor_ != YAML::NullAnchor) Keep(tree);
        anchor_ = YAML::NullAnchor;
        anchorName_.clear();
        if (open_.empty()) {
            documents.push_back(std::move(tree));
            return;
        }
        Open& open = open_.back();
        open.height = std::max(open.height, depthOfClosed_);
        open.size += sizeOfClosed_;
        if (std::ssize(open.tree.items) >= kMostItems) {
            throw ContentError(tree.Where(), fmt::format("a list or map holds at most {} items", kMostItems));
        }
        if (open.tree.IsList()) {
            open.tree.items.push_back(std::move(tree));
        } else if (!open.key) {
            // A key that is not a single value has no text, as the game's readers see it.
            open.key.emplace(tree.IsScalar() ? tree.text : "", tree.line_);
        } else {
            auto [key, line] = *std::exchange(open.key, std::nullopt);
            tree.key = std::move(key);
            tree.line_ = line;
            if (!open.keys.insert(tree.key).second) tree.Refuse(fmt::format("\"{}\" is written twice", tree.key));
            open.tree.items.push_back(std::move(tree));
        }
    }

    const std::string* file_;
    int firstLine_;
    int64_t values_ = 0;
    std::vector<Open> open_;
    std::unordered_map<YAML::anchor_t, Anchored> anchors_;
    /// The anchor of the value being read, and its name.
    YAML::anchor_t anchor_ = YAML::NullAnchor;
    std::string anchorName_;
    /// How deep the value that was last read nests, and how many values it holds.
    int depthOfClosed_ = 0;
    int64_t sizeOfClosed_ = 1;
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
        std::istringstream stream(yaml);
        YAML::Parser parser(stream);
        TreeReader reader(Interned(file), firstLine);
        // The parser ends a document quietly where a line fits neither the list nor the map above it.
        while (parser.HandleNextDocument(reader)) {
        }
        if (const std::optional<LeftOpen> open = QuoteOpenAtTheEnd(yaml)) throw NotClosed(*open, file, firstLine);
        if (reader.documents.size() > 1) {
            throw ContentError({file, reader.starts[1]},
                               "this is not part of the list or map above it, so it would not be read",
                               ContentError::Kind::Unreadable);
        }
        if (reader.documents.empty()) return At({file, firstLine - 1}, Kind::Null);
        return std::move(reader.documents.front());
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
