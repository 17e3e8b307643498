#pragma once

#include <optional>
#include <string_view>

namespace pack {

/// A quote or bracket of a YAML text that is not closed where it should be.
struct LeftOpen {
    /// `"`, `'`, `[` or `{`.
    char mark;
    /// Counted from 0.
    int line;
};

/// The quote or bracket that the parser read on past its lines, if any, in the text up to `end`. A line that is
/// indented no deeper than the one where a quote or a bracket opened cannot be within it, so it was left open there.
/// With `atEnd`, the text ended at `end` while one was still open.
std::optional<LeftOpen> FindLeftOpen(std::string_view yaml, size_t end, bool atEnd);

/// The quote that is still open where the text ends. The parser takes the rest of the text into it, and says nothing.
std::optional<LeftOpen> QuoteOpenAtTheEnd(std::string_view yaml);

}  // namespace pack
