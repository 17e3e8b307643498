/*
 * Reads the whole sprite index once, in the constructor, and answers lookups by name from memory;
 * page textures are loaded on first request and then kept. Encode and Decode are two halves of one
 * line format, twelve words with single spaces between them, so their order and kWordsInLine must
 * change together. As entries are added only in the constructor, a pointer from Find lasts as long
 * as the atlas.
 */
#include "engine/ui/drawing/atlas.hpp"

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/text.hpp"

namespace engine::ui {
namespace {

constexpr size_t kWordsInLine = 12;

}  // namespace

std::string AtlasEntry::Encode() const {
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}\n", name, page, corner.x, corner.y, pixels.x, pixels.y,
                       size.x, size.y, border[0], border[1], border[2], border[3]);
}

AtlasEntry AtlasEntry::Decode(std::string_view line) {
    const std::vector<std::string> words = Split(line, ' ');
    // Encode does not quote the name, so a sprite with a space in its name would be refused here.
    if (words.size() != kWordsInLine) throw Error("\"{}\" is no sprite", line);
    const auto number = [&](size_t index) { return ParseInt(words[index]); };
    AtlasEntry entry{words[0],
                     number(1),
                     {number(2), number(3)},
                     {number(4), number(5)},
                     {number(6), number(7)},
                     {number(8), number(9), number(10), number(11)}};
    if (entry.size.x <= 0 || entry.size.y <= 0) throw Error("the sprite \"{}\" has no size", entry.name);
    return entry;
}

std::string Atlas::PagePath(int page) { return fmt::format("Atlas/page{}", page); }

Atlas::Atlas() {
    for (const std::string& line : SplitLines(resources::Read(kIndexPath, kIndexExtension).value_or(""))) {
        // Caught line by line, so that a damaged entry loses only its own sprite.
        try {
            const AtlasEntry entry = AtlasEntry::Decode(line);
            // The first of two entries with the same name wins.
            entries_.emplace(entry.name, entry);
        } catch (const Error& error) {
            LogError("{}{}: {}", kIndexPath, kIndexExtension, error.what());
        }
    }
}

const AtlasEntry* Atlas::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second;
}

Shared<Texture> Atlas::Page(int page) {
    // The slot stays even when loading fails, so a missing page is tried and logged once rather
    // than at every draw.
    const auto [slot, isNew] = pages_.try_emplace(page);
    if (isNew) {
        slot->second = Texture::Load(PagePath(page));
        if (!slot->second) LogError("The sprites of {} cannot be drawn", PagePath(page));
    }
    return slot->second;
}

}  // namespace engine::ui
