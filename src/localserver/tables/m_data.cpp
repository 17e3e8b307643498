/*
 * Keeps a table as shared `Row` handles plus one record, and answers queries by copying handles,
 * so a change to a selected row reaches the table too. `FromJson` fills either the record or the
 * rows; counting and writing fall back to the record only while there are no rows. `where` stores
 * the condition that `select` and `find` test through `Checkwhere`, so it has to be set before
 * them. `Save` writes nothing itself but registers the table's name with `TableStore`.
 */
#include "localserver/tables/m_data.hpp"

#include "engine/core/error.hpp"
#include "engine/text/text.hpp"
#include "localserver/tables/table_store.hpp"
#include "localserver/values.hpp"

namespace nightreap::localserver {
namespace {

bool IsRecord(const Json& value) { return value.IsObject() || value.IsUntyped(); }

bool SameText(const Json& a, const Json& b) {
    if (a.kind() == Json::Kind::Int && b.kind() == Json::Kind::Int) return a == b;
    return engine::EqualsIgnoringCase(a.ToText(), b.ToText());
}

bool HoldsNothing(const Json& value) { return value.IsNull() || (IsContainer(value) && value.Count() == 0); }

}  // namespace

MData MData::Of(std::vector<Row> rows) {
    MData selection;
    selection.rows_ = std::move(rows);
    return selection;
}

MData MData::FromJson(const Json& value) {
    MData table;
    if (IsRecord(value)) {
        table.record_ = Row(value);
        return table;
    }
    if (!value.IsArray()) throw engine::Error("it holds neither a record nor a list");
    for (const Json& item : value.Items()) {
        if (!IsRecord(item)) throw engine::Error("one of its rows is no record");
        table.rows_.emplace_back(item);
    }
    return table;
}

MData& MData::where(Condition condition) {
    htwhere_ = std::move(condition);
    return *this;
}

MData MData::select() const { return Filter(std::bind_front(&MData::Checkwhere, this)); }

MData MData::Filter(const std::function<bool(const Row&)>& test) const {
    MData selection;
    std::ranges::copy_if(rows_, std::back_inserter(selection.rows_), test);
    return selection;
}

std::optional<Row> MData::find() const {
    for (const Row& row : rows_) {
        if (Checkwhere(row)) return row;
    }
    return std::nullopt;
}

bool MData::Checkwhere(const Row& row) const {
    for (const auto& [field, wanted] : htwhere_) {
        // Skipped before the row is read, so a null condition passes even on a row that lacks the
        // field.
        if (wanted.IsNull()) continue;
        const Json& held = row[field];
        if (held.IsNull()) throw engine::Error("A row of the table \"{}\" holds null in \"{}\"", name, field);
        if (!SameText(held, wanted)) return false;
    }
    return true;
}

MData MData::order(std::string_view fieldname) const {
    MData sorted = Of(rows_);
    std::ranges::stable_sort(sorted.rows_, {}, [fieldname](const Row& row) { return row.Int(fieldname); });
    return sorted;
}

void MData::AddData(Row row, bool isSave) {
    // This empties the shared record, so every copy of that `Row` loses its members too.
    if (!record_.IsEmpty()) record_.Clear();
    rows_.push_back(std::move(row));
    if (isSave) Save();
}

void MData::Note(const Row& row) {
    // Rows compare by identity, so two separate rows with equal members are both listed.
    if (std::ranges::find(rows_, row) == rows_.end()) rows_.push_back(row);
}

void MData::Note(const MData& rows) {
    for (const Row& row : rows) Note(row);
}

bool MData::RemoveIf(const std::function<bool(const Row&)>& doomed) {
    // Every row is tested before any is moved, so a test that throws leaves the table whole.
    std::vector<Row> kept = Filter(std::not_fn(doomed)).rows_;
    const bool removed = kept.size() != rows_.size();
    rows_ = std::move(kept);
    return removed;
}

// The copy matters: `row` may refer to an element of `rows_`, which the erase overwrites while it
// is still comparing.
void MData::Remove(const Row& row) { std::erase(rows_, Row(row)); }

void MData::Clear() {
    rows_.clear();
    record_.Clear();
}

void MData::Save() {
    if (!name.empty()) TableStore::Instance().Register(name);
}

// A record counts its members, not 1: with three members and no rows this gives 3, and `Last`
// would throw.
int MData::Count() const { return rows_.empty() ? Json(record_).Count() : static_cast<int>(rows_.size()); }

std::string MData::ToJson() const {
    if (rows_.empty()) return HashtableToString(record_);
    size_t length = 1;
    // One for the opening bracket, then each text plus a comma or the closing bracket: two rows of
    // `{}` make 1 + 3 + 3 = 7, as in `[{},{}]`.
    for (const Row& row : rows_) length += row.ToJson().size() + 1;
    std::string text;
    text.reserve(length);
    for (const Row& row : rows_) text.append(1, text.empty() ? '[' : ',').append(row.ToJson());
    text += ']';
    return text;
}

MData::operator Json() const {
    if (rows_.empty()) return record_;
    return Json::Array({rows_.begin(), rows_.end()});
}

Json ReSetData(const Json& hashtable) {
    if (!hashtable.IsObject()) return hashtable;
    Json cleaned = Json::Untyped();
    for (const auto& [name, value] : hashtable.Members()) {
        // Cleaned before it is tested, so a record left with no members goes as well:
        // `{"a":{"b":null},"c":1}` becomes `{"c":1}`.
        Json kept = ReSetData(value);
        if (!HoldsNothing(kept)) cleaned.Set(name, std::move(kept));
    }
    return cleaned;
}

std::string HashtableToString(const Json& hashtable) {
    return HoldsNothing(hashtable) ? std::string() : ReSetData(hashtable).Write();
}

}  // namespace nightreap::localserver
