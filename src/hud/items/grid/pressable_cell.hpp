#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

using ItemDelegateEvent = Handler<Shared<EquipVO>>;
/// A click has selected the item, or has taken that back.
using ItemSelectDelegateEvent = Handler<Shared<EquipVO>, bool>;

/// What a touch on an item's cell can lead to.
struct ItemHandlers {
    ItemDelegateEvent ClickItemDelegateEvent;
    ItemDelegateEvent LongPressItemDelegateEvent;
    /// Raised only when there is a handler for the long press.
    ItemDelegateEvent UnLongPressItemDelegateEvent;
    nightreap::ItemSelectDelegateEvent ItemSelectDelegateEvent;
};

/// Base of the item cells: tells a click from a long press, which a release or a drag ends.
class PressableCell : public GameBehaviour, public ItemHandlers {
public:
    void OnLongPressItem();
    void WhenDragged(Vec2 delta) override;

    bool selected = false;

protected:
    /// A cell that does not listen is inert.
    void ListenToPresses(bool listens);
    virtual Shared<EquipVO> PressedItem() const = 0;
    virtual void OnSelectionChanged() {}

private:
    void EachStep() override;

    void OnPress(Ref<Node> go, bool isDown);
    void Click();
    void EndLongPress() const;

    bool isPress = false;
    /// When the press began; nothing once it has turned into a drag.
    std::optional<float> pressTime;
};

}  // namespace nightreap
