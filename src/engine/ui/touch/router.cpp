/*
 * Follows each finger from touch to release and tells the node it went down on. Each update of the
 * input runs Route, which opens a capture for a new touch, moves it, and closes it when the touch
 * ends. The captures hold what must outlast a single update: the start, the node, the view to
 * scroll and whether a drag has begun.
 */
#include "engine/ui/touch/router.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/ui/layout/scroll_view.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/button.hpp"
#include "engine/ui/touch/drag_drop_item.hpp"

namespace engine::ui {
namespace {

/// In UI units. A finger that has gone further is dragging, and will not click.
constexpr float kDragThreshold = 10;

bool IsDisabledButton(const Node& node) {
    const Ref<Button> button = node.Get<Button>();
    return button && !button->IsEnabled();
}

// An enabled drag-and-drop item scrolls nothing, so its drags only carry it. Next comes an
// explicit link to a view, and last the nearest view among the parents.
Ref<ScrollView> ViewScrolledBy(const Node& node) {
    if (const Ref<DragDropItem> item = node.Get<DragDropItem>(); item && item->IsEnabled()) return {};
    if (const Ref<DragScroll> link = node.Get<DragScroll>(); link && link->scrollView) return link->scrollView;
    return node.GetInParents<ScrollView>();
}

}  // namespace

Router::Router() { Input::Instance().touchesUpdated.Add(this, &Router::Route); }

std::optional<Finger> Router::Find(int id) const {
    const auto found = std::ranges::find(captures_, id, &Capture::id);
    return found == captures_.end() ? std::nullopt : std::optional<Finger>(*found);
}

void Router::Route() {
    // Runs over a copy, so handlers cannot disturb the loop by changing the input's touches.
    for (const Touch& touch : std::vector(Input::Instance().touches())) {
        current_ = touch.id;
        if (touch.phase == TouchPhase::Began) Begin(touch);
        const auto capture = std::ranges::find(captures_, touch.id, &Capture::id);
        if (capture == captures_.end()) continue;

        // A touch that ends is moved first, so its last step can still turn a click into a drag.
        Guarded(nullptr, [&] { Move(*capture, touch.position); });
        if (touch.phase != TouchPhase::Ended) continue;
        Guarded(nullptr, [&] { End(*capture); });
        // Erased only after End, so that release handlers can still find the finger.
        captures_.erase(capture);
    }
    current_.reset();
}

void Router::Begin(const Touch& touch) {
    Ref<Node> node = HitAt(touch.position);
    // A second finger on a node that one already holds takes nothing there, so that one press is one click.
    if (node && std::ranges::find(captures_, node, &Capture::pressed) != captures_.end()) node = nullptr;
    // Kept even without a node, so that Find knows the finger.
    Capture& capture = captures_.emplace_back(Capture{{touch.id, touch.position, touch.position, node}});
    if (!node) return;

    capture.view = ViewScrolledBy(*node);
    if (capture.view) capture.view->Hold(true);
    capture.pressTold = !IsDisabledButton(*node);
    if (capture.pressTold) Tell(*node, [](Component& each) { each.WhenPressed(true); });
}

void Router::Move(Capture& capture, Vec2 position) {
    // Until the drag begins, distance is measured from the start, so a slow finger gets there too.
    // At 2 pixels per unit the threshold is 20: going from x = 100 to 112 tells nothing, 125 gives
    // a first drag of 25, and 130 then gives 5.
    const Vec2 from = capture.dragging ? capture.position : capture.start;
    capture.position = position;
    capture.dragging = capture.dragging || glm::distance(from, position) > kDragThreshold * PixelsPerUnit();
    if (!capture.dragging || position == from) return;

    if (capture.view) capture.view->Drag(WorldPointAt(capture.view, position) - WorldPointAt(capture.view, from));
    if (capture.pressed) Tell(*capture.pressed, [&](Component& each) { each.WhenDragged(position - from); });
}

void Router::End(const Capture& capture) {
    if (capture.view) Guarded(&capture.view->Host(), [&] { capture.view->Hold(false); });
    if (!capture.pressed || !capture.pressTold) return;

    Node& node = *capture.pressed;
    Tell(node, [](Component& each) { each.WhenPressed(false); });
    // Checked after the release was told, since its handlers may have disabled, hidden or removed
    // the node.
    if (capture.dragging || node.IsLeaving() || IsDisabledButton(node) || !IsShown(node)) return;
    Tell(node, [](Component& each) { each.WhenClicked(); });
}

}  // namespace engine::ui
