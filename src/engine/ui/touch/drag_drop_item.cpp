/*
 * Lets a finger carry a copy of a node and drop it. The first drag makes the copy, later drags
 * move it, and the release hands it the node under the finger. The original stays in place and
 * only holds the reference.
 */
#include "engine/ui/touch/drag_drop_item.hpp"

#include <climits>

#include "engine/physics/collider.hpp"
#include "engine/scene/fields.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/root.hpp"
#include "engine/ui/touch/touches.hpp"
#include "engine/ui/tree.hpp"

namespace engine::ui {

REGISTER_COMPONENT(DragDropItem);

void DragDropItem::WhenDragged(Vec2) {
    const std::optional<Finger> finger = CurrentFinger();
    if (!finger || !IsRunning()) return;
    if (!carried_) PickUp();
    if (!carried_) return;
    carried_->Host().SetPosition(Vec3(Vec2(WorldPointAt(Host(), finger->position)), Host().Position().z));
}

void DragDropItem::WhenPressed(bool down) {
    if (down || !carried_) return;
    const std::optional<Finger> finger = CurrentFinger();
    // The reference is emptied before the call, as the handler may destroy the copy.
    std::exchange(carried_, {})->OnDragDropRelease(finger ? HitAt(finger->position) : nullptr);
}

void DragDropItem::OnDragDropRelease(Ref<Node>) { Destroy(Host()); }

// Disabled in mid-drag, the copy is destroyed without being told of a drop.
void DragDropItem::WhenDisabled() {
    if (carried_) std::exchange(carried_, {})->Host().Destroy();
}

void DragDropItem::PickUp() {
    const Ref<Root> root = Host().GetInParents<Root>();
    if (!root) return;
    Node& copy = Clone(Host(), Host().Parent());
    copy.SetParent(root->Host());
    copy.GetOrAdd<Panel>().depth = INT_MAX;
    // With its colliders off, the copy does not hide what lies under the finger.
    for (const Ref<Collider>& collider : copy.GetAllInTree<Collider>()) collider->SetEnabled(false);
    carried_ = copy.Get<DragDropItem>();
    if (!carried_) copy.Destroy();
}

}  // namespace engine::ui
