#pragma once

#include <functional>
#include <optional>

#include "engine/data/proto_type.hpp"
#include "pack/tables/formula_scope.hpp"
#include "pack/tables/source.hpp"

namespace pack {

/// Fills a table from its sources, by the field lists of its records.
class TableReader {
public:
    using Type = engine::proto::Type;

    /// Told of each top-level row: its key (empty in a list) and its place.
    std::function<void(const std::string& key, const Place& place)> rowRead;
    /// Where the top-level row of a key was written, "tables/shop.csv:12", if one was.
    std::function<std::optional<std::string>(const std::string& key)> rowOf;
    /// Told of each record, nested ones too, and of the place of the row that wrote it.
    std::function<void(const void* record, const Place& place)> recordRead;
    /// Told of each top-level row that is refused: its key, or none when that cannot be told.
    std::function<void(const std::optional<std::string>& key)> rowRefused;

    TableReader(Packer& packer, std::string_view keyPattern) : packer_(packer), keyPattern_(keyPattern) {}

    /// A bad top-level row is reported to the packer, and the next is read.
    void ReadTable(const Tree& source, void* table, const Type& type);

private:
    /// `ReadableScalars` leaves out the scalars that cannot be read, to find the key of a row that is refused.
    enum class Fields { ScalarsOnly, ReadableScalars, All };

    void ReadValue(const Tree& source, void* value, const Type& type, FormulaScope& scope);
    void ReadRecord(const Tree& source, void* record, const Type& type, FormulaScope& scope, Fields which);
    void ReadMember(const Tree& member, const engine::proto::FieldList& fields, FormulaScope& scope, Fields which);
    void ReadElement(const Tree& row, void* container, const Type& type, const FormulaScope& outer, bool isTop);
    void ReadRow(const Tree& row, void* value, const Type& type, FormulaScope& scope);
    std::string KeyOf(const Tree& row, const Type& element, FormulaScope scope, bool isTop,
                      Fields which = Fields::ScalarsOnly);
    /// The key of a row of a map whose fields cannot all be read, if the fields that make it can.
    std::optional<std::string> KeyOfRefused(const Tree& row, const Type& type, const FormulaScope& outer);
    /// Whether a value was written in the row being read, not taken over from an anchor above it.
    bool IsOwn(const Place& written) const;
    void CheckContainer(const Tree& source, const Type& type) const;
    /// Gives a failure of the work the place of that source, unless it has one.
    void At(const Tree& source, const std::function<void()>& work) const;

    Packer& packer_;
    std::string keyPattern_;
    /// The top-level row being read, and its key once it has one.
    Place top_;
    std::optional<std::string> topKey_;
    /// The rows that the top-level row has made so far, nested ones too.
    int64_t copies_ = 0;
};

}  // namespace pack
