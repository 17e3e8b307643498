#pragma once

#include <map>
#include <string>

#include "engine/core/shared.hpp"
#include "engine/core/single.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

/// Where a sprite lies in the atlases.
struct AtlasEntry {
    std::string name;
    int page = 0;
    /// In the page's pixels, from its top left.
    glm::ivec2 corner, pixels;
    /// In UI units, as is the border: left, top, right, bottom.
    glm::ivec2 size;
    glm::ivec4 border;

    /// One line of the index.
    std::string Encode() const;
    /// Throws when the line is damaged.
    static AtlasEntry Decode(std::string_view line);
};

/// All sprites by name. A page's picture is read when something on it is first drawn.
class Atlas : public Single<Atlas> {
public:
    static constexpr std::string_view kIndexPath = "Atlas/index";
    static constexpr std::string_view kIndexExtension = ".txt";

    static std::string PagePath(int page);

    Atlas();

    const AtlasEntry* Find(std::string_view name) const;
    /// Empty when the page is missing or damaged.
    Shared<Texture> Page(int page);

private:
    std::map<std::string, AtlasEntry, std::less<>> entries_;
    std::map<int, Shared<Texture>> pages_;
};

}  // namespace engine::ui
