/*
 * Turns the text of a CSV or YAML table into a Tree, so that both kinds are read alike afterwards.
 * For CSV, the first line that is neither blank nor a comment names the columns, and each later
 * one becomes a map from column to cell. For YAML, the parsed tree is rewritten so that members
 * taken over by "<<" stand in it like written ones.
 */
#include "pack/tables/source.hpp"

#include <algorithm>
#include <utility>

#include "engine/text/text.hpp"
#include "pack/source/limits.hpp"

namespace pack {
namespace {

std::vector<std::string> SplitCells(std::string_view line, const Place& place) {
    std::vector<std::string> cells;
    // The "<=" lets a line that ends in a comma give a last, empty cell: "a,b," has three.
    for (size_t start = 0; start <= line.size();) {
        start = std::min(line.find_first_not_of(" \t", start), line.size());
        const bool isQuoted = line.substr(start).starts_with('"');
        size_t closing = start;
        while (isQuoted) {
            closing = line.find('"', closing + 1);
            if (closing == std::string_view::npos) throw ContentError(place, "a quote is not closed");
            // A doubled quote stands for one quote inside the cell, so the search steps over the
            // pair and goes on.
            if (!line.substr(closing).starts_with("\"\"")) break;
            ++closing;
        }
        // Searching from the closing quote keeps the commas inside the quotes from ending the
        // cell.
        const size_t end = std::min(line.find(',', closing), line.size());
        std::string cell = engine::Trim(line.substr(start, end - start));
        if (isQuoted) {
            // The trimmed cell must be just the span from quote to quote: for "a" b that span is 3
            // characters and the cell 5.
            if (cell.size() != closing - start + 1) throw ContentError(place, "text follows a closing quote");
            cell = engine::Replace(cell.substr(1, cell.size() - 2), "\"\"", "\"");
        }
        if (std::ssize(cells) == kMostItems) {
            throw ContentError(place, fmt::format("a line holds at most {} cells", kMostItems));
        }
        cells.push_back(engine::Replace(cell, "\\n", "\n"));
        start = end + 1;
    }
    return cells;
}

void NameKeyAndValue(std::vector<std::string>& columns) {
    // A column renamed to "$key" is no longer ordinary, so "$value" goes to the next one: id,
    // $note, amount becomes $key, $note, $value.
    for (const char* role : {"$key", "$value"}) {
        if (std::ranges::count(columns, role) > 0) continue;
        const auto ordinary = std::ranges::find_if(columns, [](const auto& name) { return !name.starts_with('$'); });
        if (ordinary != columns.end()) *ordinary = role;
    }
}

Tree RowOf(const std::vector<std::string>& cells, const std::vector<std::string>& columns, const Place& place) {
    if (cells.size() > columns.size()) throw ContentError(place, "more cells than columns; quote any with a comma");
    Tree row = Tree::At(place, Tree::Kind::Map);
    for (size_t i = 0; i < cells.size(); ++i) {
        // An empty cell counts as not written. Two columns of one name are thus refused only in a
        // row that fills both.
        if (cells[i].empty()) continue;
        if (row.Find(columns[i])) row.Refuse("the column " + columns[i] + " is written twice");
        row.items.emplace_back(row.WithText(cells[i])).key = columns[i];
    }
    return row;
}

// Adds only what the row lacks, so in a list of bases the first one with a key wins.
void Inherit(Tree& row, const Tree& base) {
    for (const Tree& member : base.Members()) {
        if (!row.Find(member.key)) row.Set(member);
    }
}

/// Members taken over by `<<` stand where it was written, so that their formulas see what comes before it and later
/// formulas see them. The row's own members win; one written after the `<<` takes the place of the one it replaces.
void MergeAnchors(Tree& tree) {
    // Children go first, so a base is already free of its own "<<" when its members are taken
    // over.
    for (Tree& item : tree.items) MergeAnchors(item);
    if (!tree.Find("<<")) return;
    // The members are moved out and put back one by one. With hp: 1, then "<<" bringing hp: 5 and
    // armor: 2, then armor: 3, the row ends with hp 1 and armor 3.
    for (const Tree& member : std::exchange(tree.items, {})) {
        if (member.key != "<<") {
            tree.Set(member);
        } else {
            for (const Tree& base : member.IsList() ? member.items : std::vector{member}) Inherit(tree, base);
        }
    }
}

}  // namespace

Tree ParseCsvTable(std::string_view text, const std::string& file, bool plainValues) {
    Tree rows = Tree::At({file, 1}, Tree::Kind::List);
    std::vector<std::string> columns;
    Place place{file, 0};
    int64_t cells = 0;
    try {
        for (const std::string& line : engine::SplitLines(text)) {
            // Blank lines and comments count too, so that places match the file.
            ++place.line;
            if (engine::IsBlank(line) || line.starts_with('#')) continue;
            // SplitCells gives at least one cell for any line, so `columns` is empty only until
            // the header is read.
            if (!columns.empty()) {
                if (std::ssize(rows.items) == kMostItems) {
                    throw ContentError(place, fmt::format("a table file holds at most {} rows", kMostItems));
                }
                rows.items.push_back(RowOf(SplitCells(line, place), columns, place));
                if ((cells += std::ssize(rows.items.back().items)) > kMostValues) {
                    throw ContentError(place, fmt::format("a table file holds at most {} cells", kMostValues));
                }
                continue;
            }
            columns = SplitCells(line, place);
            if (plainValues) NameKeyAndValue(columns);
        }
    } catch (ContentError& error) {
        // One bad line loses the whole table.
        error.kind = ContentError::Kind::Unreadable;
        // The error was caught by reference, so the rethrown one carries the new kind.
        throw;
    }
    return rows;
}

Tree ParseYamlTable(const std::string& text, const Place& start) {
    Tree table = Tree::Parse(text, start.file, start.line);
    MergeAnchors(table);
    return table;
}

}  // namespace pack
