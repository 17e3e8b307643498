/*
 * Switches tabs between their front and back looks by showing one pair of parts and hiding the
 * other.
 */
#include "hud/core/habits/tabs.hpp"

#include "engine/ui/kit.hpp"
#include "hud/core/habits/captions.hpp"

namespace nightreap {
namespace {

/// A tab behind is this much lower than the one in front.
constexpr float kSetBack = 2;

}  // namespace

void ShowTabInFront(const std::vector<Ref<Node>>& tabs, Ref<Node> front) {
    // Every tab is set each time, so the old front needs no remembering. If `front` is not in the
    // list, all tabs go behind.
    for (const Ref<Node>& tab : tabs) {
        for (const char* part : {"selbg", "labSel"}) ui::ShowAt(tab, part, tab == front);
        for (const char* part : {"Background", "labNormal"}) ui::ShowAt(tab, part, tab != front);
    }
}

void SetTabCaption(ui::AnyNode tab, const std::string& key) {
    // Both looks get the text, so it stays the same when the tab changes sides.
    for (const char* label : {"labSel", "labNormal"}) SetCaption(tab->At(label), key);
}

void SetTabSize(ui::AnyNode tab, Vec2 size) {
    ui::At<ui::Sprite>(tab, "selbg").SetSize(size);
    // A height of 40 gives 40 in front and 38 behind.
    ui::At<ui::Sprite>(tab, "Background").SetSize(size.x, size.y - kSetBack);
}

}  // namespace nightreap
