/*
 * Keeps a table from a line's first word to the function that carries it out. `RunLine` looks the
 * word up, hands over the rest as `Arguments` and demands that the function use it up.
 */
#include "drive/script.hpp"

#include <map>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace drive {
namespace {

using engine::Error;

constexpr std::string_view kBlanks = " \t\r";

auto& Actions() {
    // Built on first use, so `Line` constants in other sources can register during static
    // initialization in whatever order. The keys are views, so a name must outlive the map, as a
    // literal does.
    static std::map<std::string_view, std::function<std::string(Driver&, Arguments&)>> actions;
    return actions;
}

}  // namespace

std::string Arguments::Word() {
    if (IsEmpty()) throw Error("The line ends too soon");
    // The test above guarantees a non-blank character, so the position is never `npos`.
    rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
    const std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    rest_.remove_prefix(word.size());
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = engine::TryParseFloat(word);
    if (!number || !std::isfinite(*number)) throw Error("\"{}\" is no number", word);
    return *number;
}

// Emptying `rest_` marks everything as taken, which the leftover test in `RunLine` relies on.
std::string Arguments::Rest() { return std::string(engine::Trim(std::exchange(rest_, {}))); }

bool Arguments::IsEmpty() const { return rest_.find_first_not_of(kBlanks) == rest_.npos; }

Line::Line(std::string_view name, void (*act)(Driver&, Arguments&)) {
    Actions()[name] = [act](Driver& driver, Arguments& arguments) {
        act(driver, arguments);
        return std::string();
    };
}

Line::Line(std::string_view name, std::string (*print)(Driver&, Arguments&)) { Actions()[name] = print; }

std::string RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return {};
    const std::string name = arguments.Word();
    if (name.starts_with('#')) return {};

    const auto action = Actions().find(name);
    if (action == Actions().end()) throw Error("There is no line \"{}\"", name);
    const std::string printed = action->second(driver, arguments);
    // This runs after the action, so a line with surplus words has already acted when it throws.
    if (!arguments.IsEmpty()) throw Error("\"{}\" is left over", arguments.Rest());
    return printed;
}

}  // namespace drive
