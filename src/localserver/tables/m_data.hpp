#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "localserver/tables/row.hpp"

namespace nightreap::localserver {

/// A local table, which is one record or a list of rows, or a selection of rows made from one. Queries hand out the
/// table's own rows.
class MData {
public:
    /// Members that a row must equal, compared as text and ignoring case. Null values ask for nothing.
    using Condition = std::vector<Json::Member>;

    /// Empty for selections, which are never saved.
    std::string name;

    static MData Of(std::vector<Row> rows);
    /// Throws unless the value is a record, a list of records or untyped.
    static MData FromJson(const Json& value);

    /// The condition stays in force for every later query, whoever makes it, until the next `where`.
    MData& where(Condition condition);
    MData select() const;
    std::optional<Row> find() const;
    bool Checkwhere(const Row& row) const;
    /// The rows that pass a test, whatever the stored condition.
    MData Filter(const std::function<bool(const Row&)>& test) const;
    /// A copy sorted by an integer member, lowest first.
    MData order(std::string_view fieldname) const;

    /// A table that was a record loses its members.
    void AddData(Row row, bool isSave = false);
    /// Adds to a selection what it does not list yet.
    void Note(const Row& row);
    void Note(const MData& rows);
    /// Returns whether any row went.
    bool RemoveIf(const std::function<bool(const Row&)>& doomed);
    void Remove(const Row& row);
    void Clear();

    /// Registers the table, so that this save pass and every later one look at it.
    void Save();

    bool IsNull() const { return Count() == 0; }
    int Count() const;
    /// The members of a table that is one record.
    const Row& record() const { return record_; }
    const Row& At(int index) const { return rows_.at(index); }
    const Row& Last() const { return At(Count() - 1); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// The text that the table's file holds. It is empty for a table with nothing in it.
    std::string ToJson() const;
    /// For placing the table in a reply.
    operator Json() const;

private:
    Row record_;
    std::vector<Row> rows_;
    Condition htwhere_;
};

/// A copy of a record without its null and empty members, at any depth. Lists are kept whole.
Json ReSetData(const Json& hashtable);
/// The text of a record or a reply, cleaned by `ReSetData`; empty when nothing is left.
std::string HashtableToString(const Json& hashtable);

}  // namespace nightreap::localserver
