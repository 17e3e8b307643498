#pragma once

#include <span>

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

/// One gun of the collection: the stars at which it has been owned, and the button that claims their cash.
class TuJianGunItem final : public engine::Component {
public:
    static constexpr size_t kStarCount = 5;

    /// Takes the gun's entries, one for each star.
    void SetData(std::span<const Shared<TuJianVO>> list);
    void OnAwardClick() { OnGetTuJianGunAwardDelegateEvent(goods_id); }
    void OnStarClick(Ref<Node> star);

    void Describe(engine::Fields& field) override;

    /// Raised with the gun's goods id.
    Handler<int> OnGetTuJianGunAwardDelegateEvent;

private:
    void ShowStar(size_t index, int status);
    void ShowAward(bool isClaimable, int cash);

    Ref<ui::Label> labTitle;
    Ref<ui::Picture> weaponIcon;
    std::vector<Ref<ui::Sprite>> starIcons;
    Ref<Node> btnAward;
    Ref<ui::Label> labValue;
    Ref<Node> cashIcon;

    int goods_id = 0;
};

}  // namespace nightreap
