/*
 * Sorts touches into clicks, long presses and drags. OnPress notes when a touch begins, EachStep
 * raises the long press while it is still held, and the release or a drag ends it. isPress is true
 * only while pressTime has a value, which lets EachStep read the time unchecked.
 */
#include "hud/items/grid/pressable_cell.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/touch/listener.hpp"

namespace nightreap {
namespace {

constexpr float kLongPressSeconds = 0.3f;

}  // namespace

void PressableCell::ListenToPresses(bool listens) {
    ui::OnPress(*this, listens ? ui::PressHandler(this, &PressableCell::OnPress) : nullptr);
}

void PressableCell::OnPress(Ref<Node> /*go*/, bool isDown) {
    isPress = isDown;
    if (isDown) {
        pressTime = engine::Time::Now();
    } else if (pressTime && engine::Time::Now() - *pressTime < kLongPressSeconds) {
        // Released after 0.2 s it is a click. After 0.5 s, or after a drag has cleared pressTime,
        // it ends a long press instead.
        Click();
    } else {
        EndLongPress();
    }
}

void PressableCell::EachStep() {
    if (isPress && engine::Time::Now() - *pressTime > kLongPressSeconds) OnLongPressItem();
}

void PressableCell::WhenDragged(Vec2 /*delta*/) {
    isPress = false;
    pressTime.reset();
    EndLongPress();
}

void PressableCell::OnLongPressItem() {
    // Cleared so that one touch raises the long press once, however long it is held.
    isPress = false;
    LongPressItemDelegateEvent(PressedItem());
}

void PressableCell::Click() {
    selected = !selected;
    // Runs before the handlers, so they find the cell's look already updated.
    OnSelectionChanged();
    // The first handler may well redraw this cell with another item.
    const Shared<EquipVO> item = PressedItem();
    ItemSelectDelegateEvent(item, selected);
    ClickItemDelegateEvent(item);
}

void PressableCell::EndLongPress() const {
    if (LongPressItemDelegateEvent) UnLongPressItemDelegateEvent(PressedItem());
}

}  // namespace nightreap
