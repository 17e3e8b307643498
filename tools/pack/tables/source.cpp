#include "pack/tables/source.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "engine/text/text.hpp"

namespace pack {
namespace {

using Form = TableSource::Form;

/// An anchor that contains itself would never end.
constexpr int kMaxDepth = 32;

std::vector<std::string> SplitCells(std::string_view line, const Place& place) {
    std::vector<std::string> cells;
    for (size_t start = 0; start <= line.size();) {
        start = std::min(line.find_first_not_of(" \t", start), line.size());
        const bool isQuoted = line.substr(start).starts_with('"');
        size_t closing = start;
        while (isQuoted) {
            closing = line.find('"', closing + 1);
            if (closing == std::string_view::npos) throw ContentError(place, "a quote is not closed");
            if (!line.substr(closing).starts_with("\"\"")) break;
            ++closing;
        }
        const size_t end = std::min(line.find(',', closing), line.size());
        std::string cell = engine::Trim(line.substr(start, end - start));
        if (isQuoted) {
            if (cell.size() != closing - start + 1) throw ContentError(place, "text follows a closing quote");
            cell = engine::Replace(cell.substr(1, cell.size() - 2), "\"\"", "\"");
        }
        cells.push_back(engine::Replace(cell, "\\n", "\n"));
        start = end + 1;
    }
    return cells;
}

void NameKeyAndValue(std::vector<std::string>& columns) {
    for (const char* role : {"$key", "$value"}) {
        if (std::ranges::count(columns, role) > 0) continue;
        const auto ordinary = std::ranges::find_if(columns, [](const auto& name) { return !name.starts_with('$'); });
        if (ordinary != columns.end()) *ordinary = role;
    }
}

void AddMember(TableSource& mapping, TableSource member, const std::string& file) {
    if (mapping.Member(member.name)) throw ContentError({file, member.line}, "\"" + member.name + "\" is repeated");
    mapping.children.push_back(std::move(member));
}

/// Members taken over by `<<` stand where it was written, so that their formulas see what comes before it and later
/// formulas see them. The row's own members win; one written after the `<<` takes the place of the one it replaces.
void LayOver(TableSource& mapping, const TableSource& inherited, size_t position) {
    std::vector<TableSource>& members = mapping.children;
    for (const TableSource& base : inherited.children) {
        const auto place = members.begin() + static_cast<ptrdiff_t>(position);
        const auto own = std::ranges::find(members, base.name, &TableSource::name);
        if (own < place) continue;
        if (own == members.end()) {
            members.insert(place, base);
        } else {
            std::rotate(place, own, own + 1);
        }
        ++position;
    }
}

TableSource FromYaml(const YAML::Node& node, const Place& start, int depth) {
    TableSource source{.line = start.line + node.Mark().line};
    if (depth > kMaxDepth) throw ContentError({start.file, source.line}, "values nest too deep");
    if (node.IsScalar()) {
        source.form = Form::Text;
        source.text = node.Scalar();
    } else if (node.IsSequence()) {
        source.form = Form::Sequence;
        for (const YAML::Node& item : node) source.children.push_back(FromYaml(item, start, depth + 1));
    } else if (node.IsMap()) {
        source.form = Form::Mapping;
        std::vector<TableSource> bases;
        size_t basePosition = 0;
        for (const auto& entry : node) {
            TableSource member = FromYaml(entry.second, start, depth + 1);
            member.name = entry.first.Scalar();
            member.line = start.line + entry.first.Mark().line;
            if (member.name != "<<") {
                AddMember(source, std::move(member), start.file);
            } else {
                bases = member.form == Form::Sequence ? member.children : std::vector{member};
                basePosition = source.children.size();
            }
        }
        for (const TableSource& base : bases) LayOver(source, base, basePosition);
    }
    return source;
}

}  // namespace

const TableSource* TableSource::Member(std::string_view memberName) const {
    const auto member = std::ranges::find(children, memberName, &TableSource::name);
    return member == children.end() ? nullptr : &*member;
}

TableSource ParseCsvTable(std::string_view text, const std::string& file, bool plainValues) {
    TableSource rows{.form = Form::Sequence, .line = 1};
    std::vector<std::string> columns;
    Place place{file, 0};
    for (const std::string& line : engine::SplitLines(engine::WithoutByteOrderMark(text))) {
        ++place.line;
        if (engine::IsBlank(line) || line.starts_with('#')) continue;
        std::vector<std::string> cells = SplitCells(line, place);
        if (columns.empty()) {
            columns = std::move(cells);
            if (plainValues) NameKeyAndValue(columns);
            continue;
        }
        if (cells.size() > columns.size()) throw ContentError(place, "more cells than columns; quote any with a comma");

        TableSource& row = rows.children.emplace_back(TableSource{.form = Form::Mapping, .line = place.line});
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty()) AddMember(row, {Form::Text, place.line, columns[i], cells[i]}, file);
        }
    }
    return rows;
}

TableSource ParseYamlTable(const std::string& text, const Place& start) {
    try {
        return FromYaml(YAML::Load(text), start, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError({start.file, start.line + error.mark.line}, error.msg);
    }
}

}  // namespace pack
