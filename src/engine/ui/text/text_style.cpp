/*
 * Hands each setting of a text style to a field visitor under a fixed name, which is the key for
 * that setting.
 */
#include "engine/ui/text/text_style.hpp"

#include "engine/scene/fields.hpp"

namespace engine::ui {

void TextStyle::Describe(Fields& field) {
    field("font", font);
    field("fontSize", fontSize);
    field("gradientTop", gradientTop);
    field("gradientBottom", gradientBottom);
    field("effect", effect);
    field("effectColor", effectColor);
    field("effectSize", effectSize);
    field("spacing", spacing);
}

}  // namespace engine::ui
