#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/maths.hpp"

namespace engine::ui {

/// A character, and the colour that markup gave it.
struct MarkedCharacter {
    char32_t code;
    std::optional<Color> color;
};

/// "[rrggbb]" opens a colour and "[-]" closes the last one opened. Any other bracket is text.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);
std::vector<MarkedCharacter> WithoutMarkup(std::string_view text);

}  // namespace engine::ui
