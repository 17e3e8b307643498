#include "pack/source/left_open.hpp"

#include <algorithm>
#include <vector>

namespace pack {
namespace {

struct Opening {
    char mark;
    int line;
    /// The indentation of its line.
    size_t indent;
};

bool IsQuote(char c) { return c == '"' || c == '\''; }

/// Whether a quote or a bracket after that mark starts a value, rather than standing within a plain one. 0 stands for
/// none: the line's start.
bool StartsAValue(char before) {
    return before == 0 || std::string_view("-:?,[{").find(before) != std::string_view::npos;
}

/// Whether the rest of a line that holds `|` or `>` says that a block of text follows.
bool IntroducesABlock(std::string_view rest) {
    const size_t after = std::min(rest.find_first_not_of("-+0123456789"), rest.size());
    const size_t text = rest.find_first_not_of(" \t", after);
    return text == std::string_view::npos || (rest[text] == '#' && text > after);
}

/// What a reading of the text up to some place finds.
struct Reading {
    /// The first quote or bracket that ran on to a line that cannot be within it.
    std::optional<LeftOpen> runOn;
    /// The one that is open at that place.
    std::optional<LeftOpen> open;
};

Reading Read(std::string_view yaml, size_t end) {
    end = std::min(end, yaml.size());
    Reading reading;
    // The brackets that are open, and perhaps a quote within them.
    std::vector<Opening> open;
    // While a block of text goes on: the lines indented deeper than this are its own.
    std::optional<size_t> blockIndent;
    int line = 0;
    for (size_t start = 0; start <= end && start < yaml.size(); ++line) {
        const size_t next = std::min(yaml.find('\n', start), yaml.size());
        std::string_view text = yaml.substr(start, next - start);
        const size_t stop = std::min(next, end) - start;
        start = next + 1;
        if (text.ends_with('\r')) text.remove_suffix(1);
        const size_t indent = std::min(text.find_first_not_of(' '), text.size());
        const size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue;
        if (blockIndent && indent > *blockIndent) continue;
        blockIndent.reset();
        const bool isQuoted = !open.empty() && IsQuote(open.back().mark);
        const bool isWithin = open.empty() || indent > open.front().indent || (!isQuoted && text[first] == '#');
        if (!isWithin && !reading.runOn) reading.runOn = {open.back().mark, open.back().line};
        // The last mark before `i` on this line, found as `i` goes on, since a line may be long.
        char before = 0;
        size_t seen = 0;
        for (size_t i = isQuoted ? 0 : first; i < std::min(stop, text.size()); ++i) {
            for (; seen < i; ++seen) {
                if (text[seen] != ' ' && text[seen] != '\t') before = text[seen];
            }
            const char c = text[i];
            if (!open.empty() && IsQuote(open.back().mark)) {
                if (c == '\\' && open.back().mark == '"') {
                    ++i;
                } else if (c == open.back().mark && c == '\'' && i + 1 < text.size() && text[i + 1] == '\'') {
                    ++i;
                } else if (c == open.back().mark) {
                    open.pop_back();
                }
                continue;
            }
            const bool startsAValue = StartsAValue(before);
            if (c == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) break;
            if ((IsQuote(c) || c == '[' || c == '{') && (startsAValue || (!open.empty() && !IsQuote(c)))) {
                open.push_back({c, line, indent});
            } else if ((c == ']' || c == '}') && !open.empty()) {
                // A bracket that closes another kind is a slip of its own, which the parser's words tell.
                if (open.back().mark != (c == ']' ? '[' : '{')) return reading;
                open.pop_back();
            } else if ((c == '|' || c == '>') && open.empty() && startsAValue && IntroducesABlock(text.substr(i + 1))) {
                blockIndent = indent;
                break;
            }
        }
    }
    if (!open.empty()) reading.open = {open.back().mark, open.back().line};
    return reading;
}

}  // namespace

std::optional<LeftOpen> FindLeftOpen(std::string_view yaml, size_t end, bool atEnd) {
    const Reading reading = Read(yaml, end);
    return reading.runOn ? reading.runOn : atEnd ? reading.open : std::nullopt;
}

std::optional<LeftOpen> QuoteOpenAtTheEnd(std::string_view yaml) {
    const Reading reading = Read(yaml, yaml.size());
    return reading.open && IsQuote(reading.open->mark) ? reading.open : std::nullopt;
}

}  // namespace pack
