#include "app/update/file_list.hpp"

#include <algorithm>

#include "engine/io/paths.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace Tolvane {
namespace {

constexpr size_t kFirstFileLine = 2;

bool BelongsToPlayer(const std::string& name) { return name == "DB" || name == "DBCache" || name == "settings.json"; }

}  // namespace

FileList::FileList(std::string_view text, std::string origin)
    : lines_(engine::SplitLines(text)), origin_(std::move(origin)) {}

int FileList::Version() const {
    const std::optional<int> version = engine::TryParseInt(FieldsOf(0)[1]);
    if (!version) Refuse(0, "the version is not an integer");
    return *version;
}

OrderedMap<std::string, std::string> FileList::Files() const {
    OrderedMap<std::string, std::string> files;
    for (size_t line = kFirstFileLine; line < lines_.size(); ++line) {
        const std::vector<std::string> fields = FieldsOf(line);
        const std::string& path = fields[0];
        // Each folder of the path is checked, so "a/DB/b.txt" is refused too.
        if (!engine::IsContainedPath(path) || std::ranges::any_of(engine::Split(path, '/'), BelongsToPlayer)) {
            Refuse(line, "that is no place for a packaged file");
        }
        if (!files.TryAdd(path, fields[1])) Refuse(line, "the path is listed twice");
    }
    return files;
}

std::vector<std::string> FileList::FieldsOf(size_t line) const {
    // A line past the end counts as empty and is refused, not read out of bounds.
    std::vector<std::string> fields = engine::Split(line < lines_.size() ? lines_[line] : "", '|');
    if (fields.size() < 2) Refuse(line, "a field is missing");
    return fields;
}

void FileList::Refuse(size_t line, std::string_view reason) const {
    throw engine::DamagedFile(origin_, fmt::format("{}:{}: {}", origin_, line + 1, reason));
}

}  // namespace Tolvane
