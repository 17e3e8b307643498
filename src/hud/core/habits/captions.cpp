/*
 * Looks up texts by key, fills their placeholders and writes them on labels, from code or through
 * the Caption component.
 */
#include "hud/core/habits/captions.hpp"

#include "engine/scene/fields.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/shortcuts.hpp"

namespace nightreap {

REGISTER_COMPONENT(Caption);

std::string TextOf(const std::string& key, std::initializer_list<Filling> fillings) {
    std::string text = TextOf(key);
    // Each filling works on the result of the one before, so a value that contains a later
    // placeholder is filled in turn.
    for (const Filling& filling : fillings) text = engine::Replace(text, filling.placeholder, filling.value);
    return text;
}

void SetCaption(ui::AnyNode label, const std::string& key) { ui::SetText(label, TextOf(key)); }

void SetCaptions(ui::AnyNode node, std::initializer_list<CaptionAt> captions) {
    for (const CaptionAt& caption : captions) SetCaption(node->At(caption.path), caption.key);
}

void Caption::WhenCreated() {
    // A label that already has text keeps it.
    if (ui::TextOf(*this).empty()) SetCaption(*this, key_);
}

void Caption::Describe(engine::Fields& field) { field("key", key_, "text"); }

}  // namespace nightreap
