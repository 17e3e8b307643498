#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.hpp"
#include "pack/packer.hpp"

namespace pack {

/// The sheets of the textures: "Texture/Goods/rifle" is a drawing of a sheet in sprites/textures/Goods/.
constexpr std::string_view kTextureFolder = "sprites/textures";

/// One drawing of a sheet: a top-level `<g id="name">`, its top left corner at the origin.
struct Drawing {
    /// Its id, and the other names it answers to.
    std::vector<std::string> names;
    Place place;
    /// In UI units, as is the border: left, top, right, bottom.
    glm::ivec2 size;
    glm::ivec4 border;
    /// Pixels a unit.
    float scale = 2;
    /// The id of a filter laid over the whole of it.
    std::string finish;

    glm::ivec2 Pixels() const { return glm::ceil(glm::vec2(size) * scale); }
};

/// An SVG file that holds many drawings; docs/content/sprites.md has the format.
struct SvgSheet {
    std::vector<Drawing> drawings;
    /// What stands between its `<svg>` tags.
    std::string body;

    /// Throws a `ContentError` when it is no such file.
    static SvgSheet Parse(const std::string& file, const std::string& text);

    /// One image for each drawing. `definitions` is SVG that every sheet may refer to.
    std::vector<engine::Image> Render(const std::string& definitions) const;
};

}  // namespace pack
