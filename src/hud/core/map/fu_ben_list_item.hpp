/*
 * Declares a row that keeps its map, so that a change of mode can redraw it without being given
 * the map again.
 */
#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class FuBenListItem;
using ClickFuBenListItemDelegateEvent = Handler<Ref<FuBenListItem>, Shared<MapVO>>;

/// The row of one map in the dungeon window.
class FuBenListItem final : public GameBehaviour {
public:
    void OnAwake() override;

    void SetData(Shared<MapVO> map, int model);
    // Needs an earlier SetData, as it reuses the stored map, and it leaves the row unselected.
    void OnChangeModel(int model) { SetData(mapVO, model); }
    void Select(bool selected);

    void Describe(engine::Fields& field) override;

    Shared<MapVO> mapVO;
    // Both flags hold for the mode last passed to SetData.
    bool isOpened = false;
    bool isPass = false;
    ClickFuBenListItemDelegateEvent OnClickFuBenListItem;

private:
    void OnClick();

    Ref<ui::Label> labName;
    Ref<ui::Label> labPower;
    Ref<ui::Label> labNew;
    Ref<ui::Label> labPass;
    Ref<ui::Label> labLock;
    Ref<ui::Label> labClose;
    Ref<ui::Label> labLockMsg;
    Ref<ui::Sprite> spLock;
    Ref<ui::Sprite> bg;
    std::vector<Ref<Node>> Stars;
};

}  // namespace nightreap
