/*
 * Checks a table's record and rows against the kinds of their fields and throws at the first value
 * that does not fit. `CheckValues` asks the table for each field's kind, `Misfit` settles null,
 * text and non-scalar values, and `MisfitNumber` judges the rest by their text, so that 12 and
 * "12" are treated alike.
 */
#include "localserver/tables/saved_values.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/error.hpp"
#include "engine/text/numbers.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {
namespace {

bool IsScalar(const Json& value) { return value.IsText() || value.IsNumber(); }

/// Why a scalar cannot be a whole number of the field's kind, read as the models read it.
std::optional<std::string> MisfitNumber(const Json& value, FieldKind kind) {
    // As `intval` reads it.
    if (kind != FieldKind::Number && empty(value)) return std::nullopt;
    const std::string text = value.ToText();
    // Parsed as a double first, to tell a text that is no number from a number that merely does
    // not fit.
    const std::optional<double> number = engine::TryParseDouble(text);
    if (!number) return "it is no number";
    if (kind == FieldKind::Number) return std::nullopt;
    if (kind == FieldKind::Long) {
        if (engine::TryParseLong(text)) return std::nullopt;
    } else if (const std::optional<int32_t> figure = engine::TryParseInt(text)) {
        if (kind == FieldKind::Seconds && *figure < 0) return "a count of seconds is never below 0";
        return std::nullopt;
    }
    // Reached when the whole-number parse failed: for a figure, 3000000000 is past an int, while
    // 1.5 is not whole.
    return std::trunc(*number) == *number ? "it is past the largest whole number that the field holds"
                                          : "it is no whole number";
}

/// Why the value cannot stand in a field of that kind; nothing when it can.
std::optional<std::string> Misfit(const Json& value, FieldKind kind) {
    // Comes before the null test, since even a null is written over here.
    if (kind == FieldKind::Anew) return std::nullopt;
    if (value.IsNull()) return "it is null";
    if (!IsScalar(value)) return "it is neither a number nor a text";
    if (kind == FieldKind::Text) return std::nullopt;
    return MisfitNumber(value, kind);
}

}  // namespace

void CheckValues(const GameTable& table, const MData& data) {
    const auto check = [&](const Row& row, std::string_view where) {
        for (const auto& [field, value] : Json(row).Members()) {
            if (const std::optional<std::string> why = Misfit(value, table.KindOf(field))) {
                throw engine::Error("{}\"{}\" holds {}: {}", where, field, value.Write(), *why);
            }
        }
    };
    check(data.record(), "");
    int number = 0;
    // Rows count from 1 in the message, as in `row 2, "gold" holds 1.5: it is no whole number`.
    for (const Row& row : data) check(row, fmt::format("row {}, ", ++number));
}

}  // namespace nightreap::localserver
