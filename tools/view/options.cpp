/*
 * Turns the command line into an `Options`. `Parse` sorts the arguments into the output, the
 * things and the options, and hands each option with its value to `Take`, which fills in the
 * matching field. Bad input throws, and the caller shows the text.
 */
#include "view/options.hpp"

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace view {
namespace {

using namespace engine;

// A `count` of 0 accepts a list of any length; `Point` passes 3 and can therefore index the result
// without checking.
std::vector<float> Numbers(std::string_view text, size_t count = 0) {
    std::vector<float> numbers;
    for (const std::string& number : Split(text, ',')) numbers.push_back(ParseFloat(number));
    if (count > 0 && numbers.size() != count) throw Error("\"{}\" is not {} numbers", text, count);
    return numbers;
}

Vec3 Point(std::string_view text) {
    const std::vector<float> numbers = Numbers(text, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// A repeated "--at" or "--set" adds to what is there, while for the other options the last one
// given wins.
void Take(Options& options, std::string_view name, std::string_view value) {
    if (name == "--at") {
        options.places.push_back(Point(value));
    } else if (name == "--from") {
        options.offset = Point(value);
    } else if (name == "--fov") {
        options.fieldOfView = ParseFloat(value);
    } else if (name == "--size") {
        const std::vector<float> size = Numbers(value, 2);
        // The lower bound also keeps `Studio::Sheet` from dividing by a width of 0. "8,5000"
        // becomes 16 by 4096.
        options.cellSize = glm::clamp(Vec2(size[0], size[1]), 16.f, 4096.f);
    } else if (name == "--time") {
        options.times = Numbers(value);
    } else if (name == "--clip") {
        options.clip = value;
    } else if (name == "--set") {
        const std::vector<std::string> pair = Split(value, '=');
        options.parameters.emplace_back(pair.front(), ParseFloat(pair.back()));
    } else if (name == "--lighting") {
        options.lighting = value;
    } else {
        throw Error("There is no option {}", name);
    }
}

}  // namespace

// The defaults named here, 45 degrees and lighting/dusk, are set in `Options` itself, so a change
// there has to be repeated in this text.
const char* const Options::kUsage = R"(usage: nightreap-view OUTPUT.png THING... [OPTION VALUE]...
Bakes the content, then draws each thing into one cell of a sheet.
  THING            Levels/NAME; a template, a piece or models/NAME; part:NAME; or a node or a part's entry in YAML
  --at X,Y,Z       where the camera looks (else at the middle); give it again for more cells
  --from X,Y,Z     the camera's offset from there; without --at, only its direction counts
  --fov DEGREES    45 unless told
  --size W,H       of one cell
  --time T,T,...   seconds after the thing appears; one cell each
  --clip M:CLIP    plays that clip instead of the animator
  --set NAME=N     sets an animator parameter
  --lighting NAME  the piece that lights what is not a level (lighting/dusk)
)";

Options Options::Parse(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument.starts_with("--")) {
            // The next argument is taken as the value whatever it looks like, so an offset such as
            // -3,2,5 needs no quoting.
            if (++i == arguments.size()) throw Error("{} needs a value", argument);
            Take(options, argument, arguments[i]);
        } else if (options.output.empty()) {
            options.output = argument;
        } else {
            options.things.emplace_back(argument);
        }
    }
    // Things are collected only once the output has its name, so this one check covers both.
    if (options.things.empty()) throw Error("Name a picture and something to look at");
    // `Studio::Sheet` multiplies by the number of times, so an empty list would leave it without
    // cells.
    if (options.times.empty()) options.times = {0};
    return options;
}

}  // namespace view
