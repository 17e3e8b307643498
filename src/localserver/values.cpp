/*
 * Reads loosely typed JSON values and separated texts as numbers, lists and fields. `Entries` cuts
 * a text at its commas and makes each entry a `Pieces`, whose numeric fields go through `intval`.
 */
#include "localserver/values.hpp"

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace nightreap::localserver {

using engine::Json;

bool IsContainer(const Json& value) { return value.IsObject() || value.IsArray() || value.IsUntyped(); }

// The number 0 and an array or object without members do not count as empty.
bool empty(const Json& obj) { return obj.IsNull() || (obj.IsText() && obj.ToText().empty()); }

int intval(const Json& data) { return empty(data) ? 0 : data.ToInt(); }

std::optional<std::vector<std::string>> explode(char key, const Json& data) {
    if (data.IsNull()) return std::nullopt;
    return engine::Split(data.ToText(), key);
}

std::optional<std::vector<std::string>> explode(std::string_view key, const Json& data) {
    // Only the first character separates; an empty key throws `std::out_of_range`.
    return explode(key.at(0), data);
}

bool in_array(std::string_view item, std::span<const std::string> arr) {
    return std::ranges::any_of(arr, [item](const auto& element) { return engine::EqualsIgnoringCase(element, item); });
}

bool in_array(int item, std::span<const std::string> arr) { return in_array(engine::ToText(item), arr); }

Pieces::Pieces(std::string_view text, char separator)
    : separator_(separator), pieces_(engine::Split(text, separator)) {}

const std::string& Pieces::operator[](int index) const {
    // Checked here because a vector's own index operator checks nothing.
    if (index < 0 || index >= Count()) {
        throw engine::Error("\"{}\" has no field {}", engine::Join(pieces_, std::string(1, separator_)), index);
    }
    return pieces_[index];
}

std::vector<int> Pieces::Ids() const {
    std::vector<int> ids;
    for (const std::string& piece : pieces_) {
        // Dropped fields leave no gap, so positions can shift: "3||0|5" gives 3 and 5.
        if (const int id = intval(piece)) ids.push_back(id);
    }
    return ids;
}

std::vector<Pieces> Entries(std::string_view list) {
    std::vector<Pieces> entries;
    for (const std::string& entry : engine::Split(list, ',')) {
        // A doubled or trailing comma adds no entry: "crit|3,,hp|5," gives two.
        if (!entry.empty()) entries.emplace_back(entry);
    }
    return entries;
}

}  // namespace nightreap::localserver
