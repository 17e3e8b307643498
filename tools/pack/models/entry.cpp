/*
 * Reads typed values from one map of a model's source, filling in variables on the way. The
 * methods that take a key look it up through Value and hand the result to those that take a tree,
 * which callers also use directly for list items. A fallback replaces only a missing key; a value
 * that is present but wrong is refused.
 */
#include "pack/models/entry.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace pack {
namespace {

constexpr int kLongestChainOfNames = 16;

}  // namespace

Tree Entry::Value(std::string_view key) const {
    const Tree* value = source.Find(key);
    if (!value) source.Refuse(fmt::format("\"{}\" is needed here", key));
    return scope.Resolve(*value);
}

std::string Entry::Text(std::string_view key, std::string_view fallback) const {
    return Has(key) ? Value(key).Text() : std::string(fallback);
}

float Entry::Number(std::string_view key, float fallback) const { return Has(key) ? NumberOf(Value(key)) : fallback; }

Vec3 Entry::Vector(std::string_view key, Vec3 fallback) const { return Has(key) ? VectorOf(Value(key)) : fallback; }

void Entry::Allow(std::span<const std::string_view> keys) const {
    for (const Tree& member : source.Members()) {
        if (std::find(keys.begin(), keys.end(), member.key) == keys.end())
            member.RefuseKey("there is no such key here");
    }
}

float Entry::NumberOf(const Tree& value) const {
    if (const auto plain = engine::TryParseFloat(value.Text())) return *plain;
    if (value.text == "true" || value.text == "false") return value.text == "true";
    // Whatever is neither a number nor a truth value is handed to the scope as an expression: "2 +
    // 3" is resolved as "${(2 + 3)}" and gives 5.
    const auto sum = static_cast<float>(scope.Resolve(value.WithText("${(" + value.text + ")}")).Number());
    // Checked after narrowing, so a sum too large for a float is refused as well.
    if (!std::isfinite(sum)) value.Refuse("the sum has no finite value");
    return sum;
}

std::vector<float> Entry::NumbersOf(const Tree& value, size_t least, size_t most) const {
    std::vector<float> numbers;
    if (value.IsScalar()) {
        numbers.push_back(NumberOf(value));
    } else {
        for (const Tree& item : value.List()) numbers.push_back(NumberOf(item));
    }
    if (numbers.size() < least || numbers.size() > most) {
        value.Refuse(least == most ? fmt::format("{} numbers are needed here", least)
                                   : fmt::format("{} to {} numbers are needed here", least, most));
    }
    return numbers;
}

Vec3 Entry::VectorOf(const Tree& value) const {
    if (value.IsScalar()) return Vec3(NumberOf(value));
    const std::vector<float> numbers = NumbersOf(value, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

Color Entry::ColorOf(const Tree& value, float chance, int depth) const {
    if (depth > kLongestChainOfNames) value.Refuse("this colour is named after itself");
    if (value.IsList() && !value.items.empty()) {
        // The whole part picks the item and the fraction serves as the chance for a nested list.
        // With 4 items, 0.7 gives 2.8: item 2, then 0.8. A chance of 1 wraps round to item 0.
        const float place = chance * float(value.items.size());
        return ColorOf(value.items[size_t(place) % value.items.size()], glm::fract(place), depth + 1);
    }
    const size_t star = value.Text().find('*');
    const std::string name(engine::Trim(value.text.substr(0, star)));
    // Everything after the first star is one sum, as in "rust*0.5 + 0.2".
    const float shade = star == std::string::npos ? 1 : NumberOf(value.WithText(value.text.substr(star + 1)));
    const std::optional<Color> plain = Color::Parse(name);
    if (!plain && !scope.Defines(name)) {
        value.Refuse(fmt::format("\"{}\" is neither a colour (rrggbb or rrggbbaa) nor the name of one", name));
    }
    // A plain colour wins over a variable of the same name. Shades multiply along a chain of
    // names, and alpha is left alone.
    const Color color = plain ? *plain : ColorOf(scope.Resolve(value.WithText("$" + name)), chance, depth + 1);
    return color * Color{shade, shade, shade, 1};
}

}  // namespace pack
