/*
 * Turns the CSV and YAML files below "tables" and "texts" into typed tables and bakes them, while
 * noting where rows were written and which ones were lost. `ReadInto` picks the files of a source
 * and `ReadFiles` passes them to a `TableReader`, whose callbacks fill the maps of places and
 * refusals. The look-ups answer from those maps, so a source must be read before its rows are
 * asked about. A refusal goes to the packer and reading goes on, so a table may lack rows by the
 * time it is checked.
 */
#include "pack/tables/tables.hpp"

#include <algorithm>

#include "pack/tables/table_reader.hpp"

namespace pack {
namespace {

using engine::proto::Kind;
using engine::proto::Type;

void BakeTables(Packer& packer) {
    // Test fixtures use the shipped tables.
    if (packer.Shipped() || !fs::exists(packer.Content() / "tables")) return;
    Tables tables(packer);
    AddGameTables(tables);
}

const Baker kTables("tables", Stage::Tables, BakeTables);

}  // namespace

const engine::OrderedMap<std::string, std::string>& Tables::AddTexts(const std::string& name) {
    using Texts = engine::OrderedMap<std::string, std::string>;
    const auto texts = std::make_shared<Texts>();
    tables_.push_back(texts);
    // Goes past `ReadInto`, so a lack of text files is not refused: an empty table is baked then.
    ReadFiles(name, packer_.Sources("texts", ".csv"), {}, texts.get(), engine::proto::kTypeOf<Texts>);
    for (const auto& [key, text] : *texts) packer_.Declare("text", key);
    Bake(name, *texts);
    return *texts;
}

void Tables::Reject(const Place& place, std::string_view reason) {
    // Thrown inside `Try`, so that the packer takes the error and the caller goes on. Code after a
    // `Reject` still runs, as in `ReadInto`.
    packer_.Try(place, [&] { throw ContentError(place, reason); });
}

void Tables::Require(const Place& place, std::string_view kind, std::string_view name, std::string_view field,
                     const Packer::Hint& hint) {
    packer_.Require(kind, name, place, field, hint);
}

void Tables::ReadInto(const std::string& source, std::string_view keyPattern, void* table, const Type& type) {
    std::vector<fs::path> files;
    for (const char* extension : {".csv", ".yaml"}) {
        for (const fs::path& file : packer_.Sources("tables", extension)) {
            // For the source "shop", "tables/a/shop.csv" and "tables/shop/arms.yaml" both match,
            // but "tables/shop/old/arms.yaml" does not: only the folder right above a file counts.
            if (file.stem() == source || file.parent_path().filename() == source) files.push_back(file);
        }
    }
    // The loop gathers the CSV files before the YAML ones. Sorting by path gives one order for
    // both, and with it the indices of a list's rows.
    std::ranges::sort(files);
    if (files.empty()) {
        Reject(PlaceOf(source, ""), fmt::format("the table {0} has no source: write {0}.csv, {0}.yaml or a folder {0}/ "
                                                "anywhere below this folder",
                                                source));
        incomplete_.insert(source);
    }
    ReadFiles(source, files, keyPattern, table, type);
}

void Tables::ReadFiles(const std::string& source, const std::vector<fs::path>& files, std::string_view keyPattern,
                       void* table, const Type& type) {
    std::map<std::string, Place>& places = places_[source];
    const bool holdsPlainValues = type.kind == Kind::Map && type.element->IsScalar();
    // Runs on from file to file: if the first file of a list holds rows 0 to 2, the second starts
    // at "3".
    int index = 0;
    for (const fs::path& file : files) {
        const Place start{file.string(), 1};
        places.try_emplace("", start);
        TableReader reader(packer_, keyPattern);
        reader.rowRead = [&](const std::string& key, const Place& place) {
            places[type.kind == Kind::Map ? key : std::to_string(index++)] = place;
        };
        reader.rowOf = [&](const std::string& key) -> std::optional<std::string> {
            const auto first = places.find(key);
            // The empty key holds the place of the source itself and must not pass for an earlier
            // row.
            if (first == places.end() || key.empty()) return std::nullopt;
            return fmt::format("{}:{}", Named(first->second.file), first->second.line);
        };
        // A record that is freed leaves its address to another, which then tells its own place.
        reader.recordRead = [&](const void* record, const Place& place) { recordPlaces_[record] = place; };
        reader.rowRefused = [&](const std::optional<std::string>& key) {
            if (key) {
                refusedRows_[source].insert(*key);
            } else {
                incomplete_.insert(source);
            }
        };
        // Each file has its own `Try`, so one that cannot be parsed does not keep the next from
        // being read.
        const bool isRead = packer_.Try(start, [&] {
            const std::string text = ReadText(file);
            const bool isCsv = file.extension() == ".csv";
            const Tree rows = isCsv ? ParseCsvTable(text, start.file, holdsPlainValues) : ParseYamlTable(text, start);
            // Whatever looks up its rows would be refused too; a file that holds no rows at all cannot be meant.
            if (!rows.IsScalar() && rows.items.empty()) {
                throw ContentError(start, "this file holds no rows: write the table's rows in it, or take it out");
            }
            reader.ReadTable(rows, table, type);
        });
        // Nobody can tell which keys the file would have given, so `MayHaveHeld` has to say yes to
        // any key of this source.
        if (!isRead) incomplete_.insert(source);
    }
}

Place Tables::PlaceOf(const std::string& source, std::string_view row) {
    std::map<std::string, Place>& places = places_[source];
    if (const auto place = places.find(std::string(row)); place != places.end()) return place->second;
    return places.try_emplace("", Place{(packer_.Content() / "tables").string()}).first->second;
}

std::string Tables::Named(const fs::path& file) const { return file.lexically_relative(packer_.Content()); }

bool Tables::WasRefused(const void* table, const std::string& key) const {
    // Only `Held` fills `sourceOf_`. For a table that it was not told of, the answer is no, even
    // if rows were refused.
    const auto source = sourceOf_.find(table);
    if (source == sourceOf_.end()) return false;
    const auto rows = refusedRows_.find(source->second);
    return rows != refusedRows_.end() && rows->second.contains(key);
}

bool Tables::MayHaveHeld(const void* table, const std::string& key) const {
    const auto source = sourceOf_.find(table);
    return WasRefused(table, key) || (source != sourceOf_.end() && incomplete_.contains(source->second));
}

std::optional<Place> Tables::PlaceOf(const void* record) const {
    // Goes by address, so a copy of a record is not recognised.
    const auto place = recordPlaces_.find(record);
    if (place == recordPlaces_.end()) return std::nullopt;
    return place->second;
}

}  // namespace pack
