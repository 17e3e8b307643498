#pragma once

#include <string>
#include <string_view>

#include "drive/driver.hpp"

namespace drive {

/// What follows a line's first word, taken from the left. Whatever is missing or of the wrong kind throws.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    /// All that is left, inner blanks included.
    std::string Rest();
    bool IsEmpty() const;

private:
    std::string_view rest_;
};

/// Registers one kind of line, from any source of this folder. One that prints answers with the text:
///
///     const Line kTap("tap", [](Driver& driver, Arguments& words) { driver.Tap(words.Word()); });
struct Line {
    Line(std::string_view name, void (*act)(Driver&, Arguments&));
    Line(std::string_view name, std::string (*print)(Driver&, Arguments&));
};

/// Runs one line and answers with what it prints. Empty lines and those that begin with "#" do nothing.
std::string RunLine(Driver& driver, std::string_view line);

}  // namespace drive
