/*
 * Fills tables, records and scalars in memory from a source Tree, guided by a Type that tells what
 * each address holds. ReadTable hands each row to ReadElement, which runs its loops, finds its
 * key, adds the entry and has ReadRow fill it; nested containers come back to ReadElement through
 * ReadValue. Scopes run alongside: what a row has read so far is visible to its later formulas and
 * to the values inside it. The place, key and copy count of the current top-level row are members,
 * which error messages and limits rely on, so one reader reads one table at a time.
 */
#include "pack/tables/table_reader.hpp"

#include <algorithm>
#include <span>

#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"
#include "pack/source/limits.hpp"

namespace pack {
namespace {

using engine::Error;
using engine::proto::Field;
using engine::proto::FieldList;
using engine::proto::Kind;
using engine::proto::Type;

const Type& Unshared(const Type& type) { return type.kind == Kind::Shared ? *type.element : type; }
// These keys steer the reader; any other key with a "$" defines a variable for formulas.
bool IsInstruction(std::string_view name) { return name == "$for" || name == "$key" || name == "$value"; }

// `value` must point to an object of the type's kind, since the casts below check nothing.
void StoreScalar(std::string_view written, void* value, const Type& type, const FormulaScope& scope) {
    const std::string text = ExpandFormulas(written, scope);
    if (type.kind == Kind::Text) {
        *static_cast<std::string*>(value) = text;
    } else if (type.kind == Kind::Float) {
        *static_cast<float*>(value) = engine::ParseFloat(text);
    } else if (type.kind == Kind::Int || type.kind == Kind::Long) {
        // Written out in full, so that a large result is parsed, or refused for its size, like a written number.
        const bool isFormula = written.starts_with('=');
        // Only a value that is a formula as a whole is rounded: "=10 / 3" is stored as 3, while
        // "${10 / 3}" goes to the integer parser with its fraction.
        const std::string whole = isFormula ? engine::ToFixed(engine::Round(engine::ParseDouble(text)), 0) : text;
        if (type.kind == Kind::Int) {
            engine::proto::StoreInt(value, engine::ParseInt(whole));
        } else {
            *static_cast<int64_t*>(value) = engine::ParseLong(whole);
        }
    } else if (text == "true" || text == "1" || text == "false" || text == "0") {
        *static_cast<bool*>(value) = text == "true" || text == "1";
    } else {
        // Just the four spellings above are taken; "yes" or "True" ends here.
        throw Error("\"{}\" is neither true nor false", text);
    }
}

// The stored value as formulas see it. A Bool gives "1" or "0" so that arithmetic can use it. The
// default case reads a string, so the type must be a scalar.
std::string ScalarText(const void* value, const Type& type) {
    switch (type.kind) {
        case Kind::Int: return engine::ToText(engine::proto::LoadInt(value));
        case Kind::Long: return engine::ToText(*static_cast<const int64_t*>(value));
        case Kind::Bool: return *static_cast<const bool*>(value) ? "1" : "0";
        case Kind::Float: return engine::ToText(*static_cast<const float*>(value));
        default: return *static_cast<const std::string*>(value);
    }
}

/// The values of "1..5" or "100|103".
std::vector<std::string> LoopValues(std::string_view range, const FormulaScope& scope) {
    std::vector<std::string> values;
    for (const std::string& piece : engine::Split(range, '|')) {
        const std::vector<std::string> bounds = engine::Split(piece, "..");
        // The piece is split at ".." before any formula is worked out, since a dot can also be
        // part of a name: in "1..top" the bounds are "1" and "top".
        if (bounds.size() != 2) {
            values.push_back(ExpandFormulas(engine::Trim(piece), scope));
            continue;
        }
        const int64_t first = engine::ParseInt(ResultOf(bounds[0], scope));
        const int64_t last = engine::ParseInt(ResultOf(bounds[1], scope));
        // Checked before the values are made, so a huge range costs no memory. With 3 values so
        // far, "5..9" gives 3 + 9 - 5 = 7, one less than the new total of 8, hence ">=".
        if (std::ssize(values) + last - first >= kMostCopies) {
            throw Error("the range {} brings the loop to {} values, and a loop has at most {}", piece,
                        std::ssize(values) + last - first + 1, kMostCopies);
        }
        // A range that runs backwards, like "5..1", adds no values.
        for (int64_t value = first; value <= last; ++value) values.push_back(engine::ToText(value));
    }
    return values;
}

/// `copies` is the product of the loops before this one.
void Repeat(std::span<const std::string> loops, FormulaScope scope, int64_t copies,
            const std::function<void(FormulaScope&)>& read) {
    if (copies > kMostCopies) {
        throw Error("the loops make {} rows or more, and a row makes at most {}", copies, kMostCopies);
    }
    // A row without loops comes here at once and is read a single time.
    if (loops.empty()) return read(scope);
    const std::string& loop = loops.front();
    const size_t equals = loop.find('=');
    if (equals == std::string::npos) throw Error("\"{}\" is not like \"level=1..10\"", loop);
    // Worked out inside the loops before it, whose variables it may use: "a=1..3;b=1..a" makes 1 +
    // 2 + 3 = 6 rows.
    const std::vector<std::string> values = LoopValues(loop.substr(equals + 1), scope);
    for (const std::string& value : values) {
        scope.values[engine::Trim(loop.substr(0, equals))] = value;
        // `scope` is passed by value, so what one row adds to it is gone before the next is read.
        Repeat(loops.subspan(1), scope, copies * std::ssize(values), read);
    }
}

/// Adds the entry, and leaves `key` as the map spells it. None when the map has the key already.
void* AddEntry(void* map, const Type& type, std::string& key, const FormulaScope& scope) {
    int32_t number = 0;
    std::string text;
    // StoreScalar writes through a bare pointer, so the key needs a variable of its own kind.
    void* parsed = type.key->kind == Kind::Int ? static_cast<void*>(&number) : &text;
    StoreScalar(key, parsed, *type.key, scope);
    key = ScalarText(parsed, *type.key);
    return type.add(map, parsed);
}

/// `AddEntry` for a row of a map. The key of a row written as a map's member is the member's own.
void* AddKeyed(const Tree& row, void* map, const Type& type, std::string& key, const FormulaScope& scope, bool isTop) {
    try {
        return AddEntry(map, type, key, scope);
    } catch (const Error& error) {
        // Reached only when the key cannot be stored, such as a word in a map keyed by numbers. If
        // a list of records stands under it, the likely mistake is a heading above the rows, and
        // the message says so.
        const bool holdsRows =
            isTop && !row.key.empty() && row.IsList() && Unshared(*type.element).kind == Kind::Record;
        if (!holdsRows) throw;
        throw Error(
            "{}: the rows stand under a key, which would name one row; write them at the top of the file, each "
            "starting with \"- \"",
            error.what());
    }
}

}  // namespace

void TableReader::ReadTable(const Tree& source, void* table, const Type& type) {
    FormulaScope scope;
    // Until a row is read, a refusal stands at the file's own place.
    top_ = source.Where();
    if (Unshared(type).kind == Kind::Record) {
        // A table that is one record may come as a list with one row, as a CSV file gives it; that
        // row is then the record.
        const bool isOneRow = source.IsList() && source.items.size() == 1;
        return At(source, [&] { ReadValue(isOneRow ? source.items.front() : source, table, type, scope); });
    }
    if (source.IsNull()) return;
    At(source, [&] { CheckContainer(source, type); });
    for (const Tree& row : source.items) {
        // Both belong to one top-level row. A key left from the row before would be reported for
        // this one if it failed early.
        topKey_.reset();
        copies_ = 0;
        const bool isRead = packer_.Try(row.Where(), [&] { ReadElement(row, table, type, scope, true); });
        if (isRead || !rowRefused) continue;
        // A row of a list, or one that a $for repeats, stands for rows that cannot all be told.
        const bool isOne = type.kind == Kind::Map && !row.Find("$for");
        // When the row failed after its entry was made, topKey_ holds the key; otherwise
        // KeyOfRefused tries to work it out again.
        rowRefused(!isOne ? std::nullopt : topKey_ ? topKey_ : KeyOfRefused(row, type, scope));
    }
}

void TableReader::ReadValue(const Tree& source, void* value, const Type& type, FormulaScope& scope) {
    if (type.kind == Kind::Shared) return ReadValue(source, type.add(value, nullptr), *type.element, scope);
    // A null leaves the value as it was.
    if (source.IsNull()) return;
    if (type.IsScalar()) {
        if (!source.IsScalar()) throw Error("a single value is needed here");
        return StoreScalar(source.text, value, type, scope);
    }
    if (source.IsScalar()) {
        // Where a list or map is needed, a single text is read as YAML; this is how a CSV cell
        // such as "[1, 2, 3]" holds a list.
        const Tree cell = ParseYamlTable(source.text, source.Where());
        // Without this check a cell that is again a single value would be parsed over and over
        // without end.
        if (cell.IsScalar()) throw Error("[...] or {{...}} is needed here");
        return ReadValue(cell, value, type, scope);
    }
    if (type.kind == Kind::Record) {
        // A nested record sees the names around it, but its own fields stay in `inner` and do not
        // reach the later fields of the outer one.
        FormulaScope inner{&scope};
        return ReadRecord(source, value, type, inner, Fields::All);
    }
    CheckContainer(source, type);
    for (const Tree& row : source.items) ReadElement(row, value, type, scope, false);
}

void TableReader::ReadRecord(const Tree& source, void* record, const Type& type, FormulaScope& scope, Fields which) {
    if (!source.IsMap()) throw Error("a record's fields are needed here");
    // A record taken over from an anchor is reported at the top-level row that uses it, not at the
    // line of the anchor.
    if (recordRead) recordRead(record, IsOwn(source.Where()) ? source.Where() : top_);
    const FieldList fields(record, type);
    // Members are read in the order written, so a formula can use the fields above it but not
    // those below.
    for (const Tree& member : source.items) {
        // Must come before the next test, which would pass over a $value in silence.
        if (member.key == "$value") throw Error("a record has fields, not a $value");
        if (IsInstruction(member.key)) continue;
        if (which != Fields::ReadableScalars) {
            At(member, [&] { ReadMember(member, fields, scope, which); });
            continue;
        }
        try {
            ReadMember(member, fields, scope, Fields::ScalarsOnly);
        } catch (const std::exception&) {
            // Not needed for a key, or the key cannot be told.
        }
    }
}

// A scalar is stored first and then put in the scope from the record, so later formulas see it as
// stored: after "=10 / 3" in an Int field the name gives 3, not 3.33.
void TableReader::ReadMember(const Tree& member, const FieldList& fields, FormulaScope& scope, Fields which) {
    if (member.key.starts_with('$')) {
        scope.values[member.key.substr(1)] = ExpandFormulas(member.text, scope);
        return;
    }
    const auto field = std::ranges::find(fields.all(), member.key, &Field::name);
    if (field == fields.all().end()) throw Error("the record has no such field");
    // For a key only scalars are read, yet the name of every member has been checked by now.
    if (which == Fields::All || field->type->IsScalar()) ReadValue(member, field->value, *field->type, scope);
    // A loop variable of the same name keeps its meaning.
    if (field->type->IsScalar()) scope.values.try_emplace(member.key, ScalarText(field->value, *field->type));
}

void TableReader::ReadElement(const Tree& row, void* container, const Type& type, const FormulaScope& outer,
                              bool isTop) {
    if (isTop) top_ = row.Where();
    const Tree* loops = row.Find("$for");
    // Runs once for each combination of loop values. The order matters: the key is found, the
    // entry added, and only then are the fields read into it.
    const auto read = [&](FormulaScope& scope) {
        // Loops within loops multiply.
        if (++copies_ > kMostCopies) throw Error("with the loops around it, this makes more than {} rows", kMostCopies);
        std::string key;
        if (type.kind == Kind::Map) key = row.key.empty() ? KeyOf(row, *type.element, scope, isTop) : row.key;
        void* value =
            type.kind == Kind::Map ? AddKeyed(row, container, type, key, scope, isTop) : type.add(container, nullptr);
        // For a map this means that the key is taken; the row that has it is named if `rowOf`
        // knows it.
        if (!value) {
            const std::optional<std::string> first = isTop && rowOf ? rowOf(key) : std::nullopt;
            if (first) throw Error("the key \"{}\" is taken by the row at {}", key, *first);
            throw Error("the key \"{}\" is repeated", key);
        }
        // Done before the fields are read, so that the key is known even if one of them fails.
        // `rowRead` is called without a test and must be set for tables made of rows.
        if (isTop) {
            topKey_ = key;
            rowRead(key, row.Where());
        }
        ReadRow(row, value, *type.element, scope);
    };
    // Loops are separated by ";": "level=1..3;kind=a|b" makes 6 rows. The row gets a fresh scope
    // inside `outer`, so its names do not reach its neighbours.
    At(row, [&] { Repeat(loops ? engine::Split(loops->text, ';') : std::vector<std::string>(), {&outer}, 1, read); });
}

void TableReader::ReadRow(const Tree& row, void* value, const Type& type, FormulaScope& scope) {
    if (type.kind == Kind::Shared) return ReadRow(row, type.add(value, nullptr), *type.element, scope);
    if (!row.IsMap()) return ReadValue(row, value, type, scope);
    // Unlike in ReadValue, the fields go into the row's own scope, beside its loop variables.
    if (type.kind == Kind::Record) return ReadRecord(row, value, type, scope, Fields::All);

    // Rows of plain values: a "$" variable must stand before the $value that uses it.
    for (const Tree& member : row.items) {
        if (!member.key.starts_with('$')) throw Error("\"{}\" is unknown: these rows hold a $value", member.key);
        if (member.key == "$value") ReadValue(member, value, type, scope);
        if (!IsInstruction(member.key)) scope.values[member.key.substr(1)] = ExpandFormulas(member.text, scope);
    }
}

/// The key may depend on the row's fields, yet the entry must exist before they can be stored: so the scalar fields
/// are first read into a spare record.
std::string TableReader::KeyOf(const Tree& row, const Type& element, FormulaScope scope, bool isTop, Fields which) {
    const Tree* written = row.Find("$key");
    // Only a top-level row can do without a $key, by the key pattern of its table.
    if (!written && (!isTop || keyPattern_.empty())) throw Error("the row has no $key");
    const Type& type = Unshared(element);
    // There are no fields to wait for, so the text is returned as written and AddEntry works out
    // its formulas.
    if (type.kind != Kind::Record) return written ? written->text : keyPattern_;

    const std::shared_ptr<void> spare = type.make();
    // `scope` is a copy, so the fields read here do not leak into the real reading that follows.
    ReadRecord(row, spare.get(), type, scope, which);
    if (written) return ExpandFormulas(written->text, scope);
    const FieldList fields(spare.get(), type);
    for (const Field& field : fields.all()) {
        // The pattern may name fields that the row leaves out, so each scalar field is set from
        // the spare record, over a loop variable of the same name. With id "rifle" and level 3,
        // "${id}_${level}" gives "rifle_3".
        if (field.type->IsScalar()) scope.values[field.name] = ScalarText(field.value, *field.type);
    }
    return ExpandFormulas(keyPattern_, scope);
}

std::optional<std::string> TableReader::KeyOfRefused(const Tree& row, const Type& type, const FormulaScope& outer) {
    try {
        FormulaScope scope{&outer};
        // Unreadable fields are skipped here; if the key depends on one of them, its formula
        // usually finds no such name and the result is none.
        std::string key = row.key.empty() ? KeyOf(row, *type.element, scope, true, Fields::ReadableScalars) : row.key;
        int32_t number = 0;
        std::string text;
        void* parsed = type.key->kind == Kind::Int ? static_cast<void*>(&number) : &text;
        // Puts the key in the map's spelling, as AddEntry does, but adds no entry.
        StoreScalar(key, parsed, *type.key, scope);
        return ScalarText(parsed, *type.key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Anchors stand before their aliases, so a value above the row is never its own.
bool TableReader::IsOwn(const Place& written) const { return written.file == top_.file && written.line >= top_.line; }

void TableReader::CheckContainer(const Tree& source, const Type& type) const {
    // A map as source fits only a map, where the names of its members serve as keys. A list fits
    // both.
    const bool fits = source.IsList() || (source.IsMap() && type.kind == Kind::Map);
    if (!fits) throw Error("a list of rows is needed here");
}

void TableReader::At(const Tree& source, const std::function<void()>& work) const {
    try {
        work();
    } catch (const Error& error) {
        // Calls of At nest, from the row down to the value, so a failure gets the place of the
        // innermost source around it.
        if (IsOwn(source.Where())) source.Refuse(error.what());
        // A value that a row takes over from an anchor was written above it, for another row: its mistakes are this
        // row's.
        const std::string field = source.key.empty() ? "" : source.key + ": ";
        throw ContentError(top_, fmt::format("{}{}, in what the row takes over from line {}", field, error.what(),
                                             source.Where().line));
    }
}

}  // namespace pack
