#pragma once

#include <array>

#include "engine/core/maths.hpp"

namespace engine {
class Fields;
}

namespace engine::ui {

/// Characters that a font lacks come from the CJK font.
enum class Font { Text, Bold, Title };
/// Unless told otherwise, a text that does not fit shrinks no further than this.
constexpr int kSmallestFontSize = 10;
enum class TextEffect { None, Shadow, Outline };

constexpr auto NamesOf(Font) { return std::array{"text", "bold", "title"}; }
constexpr auto NamesOf(TextEffect) { return std::array{"none", "shadow", "outline"}; }

/// How a label's letters look.
struct TextStyle {
    Font font = Font::Text;
    int fontSize = 22;
    /// The gradient down each line; it multiplies the label's colour.
    Color gradientTop, gradientBottom;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.85f};
    /// The outline's width or the shadow's drop.
    float effectSize = 1.5f;
    /// Added between letters, and between lines.
    Vec2 spacing;

    void Describe(Fields& field);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine::ui
