/*
 * Derives the UI's units from the screen size and keeps a list of the roots created. A root enters
 * the list after it has looked for a camera, set its scale and made sure of a panel. All drops the
 * dead entries and answers with the running roots whose camera runs too, sorted by that camera's
 * depth.
 */
#include "engine/ui/root.hpp"

#include <algorithm>

#include "engine/core/single.hpp"
#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/ui/drawing/composer.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/touch/router.hpp"

namespace engine::ui {
namespace {

constexpr float kWorldHeight = 2;

struct RootList : Single<RootList> {
    std::vector<Ref<Root>> roots;
};

}  // namespace

REGISTER_COMPONENT(Root);

Vec2 ViewSize() { return ScreenSize() / PixelsPerUnit(); }

float PixelsPerUnit() {
    const Vec2 ratio = ScreenSize() / Vec2(Display::kDesignSize);
    // The smaller ratio lets the design size fit on both axes: ratios of 2 and 1.5 give 1.5, and
    // the wider axis shows more units.
    return std::min(ratio.x, ratio.y);
}

float DrawnPixelsPerUnit() { return float(Display::Instance().WindowSize().y) / ViewSize().y; }

std::vector<Ref<Root>> Root::All() {
    std::vector<Ref<Root>>& known = RootList::Instance().roots;
    // References to destroyed roots must go first, because the loop below dereferences each one.
    std::erase_if(known, [](const Ref<Root>& root) { return !root; });

    std::vector<Ref<Root>> running;
    for (const Ref<Root>& root : known) {
        if (root->IsRunning() && root->camera && root->camera->IsRunning()) running.push_back(root);
    }
    // Roots whose cameras have equal depth stay in the order of their creation.
    std::ranges::stable_sort(running, {}, [](const Ref<Root>& root) { return root->camera->depth; });
    return running;
}

void Root::Describe(Fields& field) { field("camera", camera); }

void Root::WhenCreated() {
    if (!camera) camera = Host().GetInTree<Camera>(true);
    // Only the topmost root scales from UI units to the world. A root inside another inherits that
    // scale and would otherwise apply it twice.
    if (!Host().Parent() || !Host().Parent()->GetInParents<Root>()) {
        Host().SetLocalScale(Vec3(kWorldHeight / kViewHeight));
    }
    GetOrAdd<Panel>();

    RootList::Instance().roots.emplace_back(this);
    Composer::Instance();
    Router::Instance();
}

}  // namespace engine::ui
