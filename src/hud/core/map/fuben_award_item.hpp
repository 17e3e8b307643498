#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class WeaponItem;

/// The row of one star award: the stars it needs, what it gives, and the button that takes it.
class FubenAwardItem final : public GameBehaviour {
public:
    using GetAwardDelegateEvent = Handler<Shared<FuBenAwardVO>>;

    /// A currency or experience, or an item.
    enum class ItemType { OTHER, GOODS };

    void SetData(const CityVO& city, Shared<FuBenAwardVO> award, Ref<ui::ScrollView> view);
    void AddItem(ItemType type, int id, int star, int count);
    void AddItem(ItemType type, int id, int count) { AddItem(type, id, 0, count); }

    void Describe(engine::Fields& field) override;

    GetAwardDelegateEvent OnGetAwardDelegateEvent;

private:
    void AddRewards();
    void ShowOutOfReach();
    void OnClick() { OnGetAwardDelegateEvent(fuBenAwardVO); }

    Ref<ui::Sprite> spBg;
    Ref<ui::Label> labStar;
    Ref<Node> btnAward;
    Ref<Node> itemsList;

    Ref<ui::ScrollView> listView;
    Shared<FuBenAwardVO> fuBenAwardVO;
    int item_index = 0;
};

}  // namespace nightreap
