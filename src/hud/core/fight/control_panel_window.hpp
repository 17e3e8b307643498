#pragma once

#include "game/base/records/fwd.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

class BossInfoBar;
class PlayerInfoBar;
struct WeaponDropVO;

/// The battle's status panel: the health bars, the clock, the loot counters, the auto-fight switch and the way out.
class ControlPanelWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnClose(Ref<Node> button = {}) override;

    void ResetPlayerInfoBar();
    /// The scene has a new player, who starts with the auto-fight off.
    void PlayerShow() { SetAutoFlight(false); }
    void SetAutoFlight(bool isAuto);
    void ShowBossBlood(Shared<MonsterVo> monster);
    /// The offer of a revive follows.
    void OnPlayerDeath();
    void AddDropArr(const Shared<ItemVO>& item);
    /// Shows the trial gun blinking, in place of the last one. With none it shows nothing.
    void ShowTryTempWeapon(const Shared<WeaponDropVO>& weaponDrop);
    /// Shows the panel with its pause button, also where the fight hides them, or takes the button away.
    void OfferExit(bool isOffered);

    void Describe(engine::Fields& field) override;

private:
    void EachStep() override;
    void ShowReLiveWin();
    void OnShowExitWin();
    void OnAutoAttack();
    void ShowAutoFace(bool isAuto);

    Ref<Node> btnFuBen;
    Ref<ui::Button> btnAutoAttack;
    Ref<PlayerInfoBar> playerInfoBar;
    Ref<BossInfoBar> bossInfoBar1;
    Ref<ui::Label> labTimer;
    Ref<ui::Label> labGold;
    Ref<ui::Label> labGoodsNum;
    /// The parent of each carries its counter.
    Ref<Node> goldIcon;
    Ref<Node> boxIcon;
    /// The plate behind both counters, and the one behind the gold alone.
    Ref<Node> iconBg;
    Ref<Node> goldIconBg;
    Ref<Node> effectAnchor;
    Ref<Node> tryWeaponAnchor;
    int64_t beginTime = 0;
};

}  // namespace nightreap
