#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/proto.hpp"
#include "pack/packer.hpp"

namespace pack {

/// Reads the configuration tables from their text sources (docs/content/tables.md) and encodes them. Bad content is
/// reported to the packer row by row, so that one run shows it all.
class Tables {
public:
    explicit Tables(Packer& packer) : packer_(packer) {}

    /// Reads the source NAME.csv, NAME.yaml or the folder NAME/, anywhere below "tables/", and bakes it as NAME.
    /// `keyPattern` makes a dictionary row's key from its fields: "${id}", "${type}_${level}".
    /// The table lives as long as this object.
    template <class Root>
    const Root& Add(const std::string& name, std::string_view keyPattern = {}) {
        const Root& table = Read<Root>(name, keyPattern);
        Bake(name, table);
        return table;
    }

    /// The two halves of `Add`, for tables that are worked out from another source.
    template <class Root>
    const Root& Read(const std::string& source, std::string_view keyPattern = {}) {
        auto table = std::make_shared<Root>();
        tables_.push_back(table);
        ReadInto(source, keyPattern, table.get(), engine::proto::kTypeOf<Root>);
        return *table;
    }
    template <class Root>
    void Bake(const std::string& name, const Root& table) {
        packer_.Write("configs/" + name + ".pb", engine::proto::Encode(table));
    }

    /// Merges "texts/*.csv" and bakes them as NAME. Templates may then ask for each key as a "text".
    const engine::OrderedMap<std::string, std::string>& AddTexts(const std::string& name);

    /// Where a row was written, named by its key or, in a list, by its index. An unknown row stands for the whole
    /// source.
    Place PlaceOf(const std::string& source, std::string_view row);
    /// Where the row that holds a record was written: a nested one's own place, unless it was taken over from an
    /// anchor of another row. None for a record that no source holds.
    std::optional<Place> PlaceOf(const void* record) const;

    /// Says that `copy` holds the rows of that source, so that a look-up in it can tell a row that was refused.
    void Held(const void* copy, const std::string& source) { sourceOf_[copy] = source; }
    /// Whether the row of that key was refused in the source that a table holds. What checks it is then not refused
    /// as well: its own refusal says what to mend.
    bool WasRefused(const void* table, const std::string& key) const;
    /// The same, or a row whose key cannot be told was refused there. What refers to that key is then not refused.
    bool MayHaveHeld(const void* table, const std::string& key) const;

    /// Whether every source could be read; the rules of the game are checked only then (`Packer::ReadAll`).
    bool ReadAll() const { return packer_.ReadAll(); }

    /// "tables/shop.csv" for a file of the content.
    std::string Named(const fs::path& file) const;

    /// Refuses what was written there.
    void Reject(const Place& place, std::string_view reason);

    /// Refuses what was written there unless some baker declares that asset: ("template", "Prefab/Role/player"), ...
    void Require(const Place& place, std::string_view kind, std::string_view name, std::string_view field = {},
                 const Packer::Hint& hint = {});

private:
    void ReadInto(const std::string& source, std::string_view keyPattern, void* table, const engine::proto::Type& type);
    void ReadFiles(const std::string& source, const std::vector<fs::path>& files, std::string_view keyPattern,
                   void* table, const engine::proto::Type& type);

    Packer& packer_;
    std::vector<std::shared_ptr<void>> tables_;
    /// By source and row; the empty row is the source itself.
    std::map<std::string, std::map<std::string, Place>> places_;
    std::unordered_map<const void*, Place> recordPlaces_;
    std::unordered_map<const void*, std::string> sourceOf_;
    /// By source: the keys of the rows that were refused, and the sources that lost a row whose key is not known.
    std::map<std::string, std::set<std::string>> refusedRows_;
    std::set<std::string> incomplete_;
};

/// The game's table list: adds every table and checks the references between them.
void AddGameTables(Tables& tables);

}  // namespace pack
