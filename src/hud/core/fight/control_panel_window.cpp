/*
 * Runs the status display of a fight. Initialize sets up the buttons and counters for the kind of
 * scene and subscribes to drops, and EachStep keeps the clock. Loot totals are summed afresh from
 * the drop manager's list at each drop. The auto-fight state lives in the player character, and
 * the button's face is set along with it.
 */
#include "hud/core/fight/control_panel_window.hpp"

#include "battle/characters/player_character.hpp"
#include "battle/drops/drop_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/kinds.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/boss_info_bar.hpp"
#include "hud/core/fight/player_info_bar.hpp"
#include "hud/core/fight/pop_goods_item.hpp"
#include "hud/core/floating/value_item.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kReviveDelay = 3;
constexpr float kBlinkSeconds = 0.2f;
constexpr int kOpenButNotPassed = 1;

int SceneKind() { return SceneManager::Instance().CurSceneInfoVo->type; }

PlayerCharacter& ThePlayer() { return *CurrentScene()->Player.As<PlayerCharacter>(); }

// Each difficulty has its own status on the map, and a status of 1 means open but not yet passed,
// so only a higher one gives true.
bool IsMapPassed() {
    const SceneManager& switcher = SceneManager::Instance();
    const Shared<MapVO> map = MapManager::Instance().GeMapVOById(switcher.CurCityId, switcher.CurMapId);
    switch (map ? switcher.CurFubenLevel : 0) {
        case FUBEN_LEVEL::NORMAL: return map->status_1 > kOpenButNotPassed;
        case FUBEN_LEVEL::MIDDLE: return map->status_2 > kOpenButNotPassed;
        case FUBEN_LEVEL::DIFFICULT: return map->status_3 > kOpenButNotPassed;
        default: return false;
    }
}

// On a map the auto-fight is earned by passing it at the current difficulty. Arena and challenge
// scenes grant it outright, and other kinds refuse it.
bool MayAutoFight() {
    switch (SceneKind()) {
        case GameSenceType::MMO_SENCE:
        case GameSenceType::LIMIT_MMO_SENCE: return IsMapPassed();
        case GameSenceType::ARENA_SENCE:
        case GameSenceType::CHALLENGE_SENCE: return true;
        default: return false;
    }
}

// Adds up the entries of one type: two entries of 5 and 7 give 12, and no entry gives 0.
int Collected(int type) {
    int sum = 0;
    for (const Shared<ItemVO>& item : DropManager::Instance().DropList()) sum += item->type == type ? item->num : 0;
    return sum;
}

}  // namespace

REGISTER_COMPONENT(ControlPanelWindow);

void ControlPanelWindow::Initialize() {
    ResetPlayerInfoBar();
    const bool isScripted = SceneKind() == GameSenceType::ARENA_SENCE || SceneKind() == GameSenceType::NEW_STEP_SENCE;
    ui::Show(btnFuBen, !isScripted);
    ui::Show(btnAutoAttack, !isScripted);
    // The handlers are set even where the buttons start hidden, because OfferExit can show
    // btnFuBen later.
    ui::OnClick(btnFuBen, {this, &ControlPanelWindow::OnShowExitWin});
    ui::OnClick(btnAutoAttack, {this, &ControlPanelWindow::OnAutoAttack});
    ShowAutoFace(false);

    beginTime = engine::WallClock::UnixMilliseconds();
    labGold->SetText(0);
    labGoodsNum->SetText(0);
    DropManager::Instance().OnDropDelegateEvent.Add(this, &ControlPanelWindow::AddDropArr);

    // In a challenge scene the goods label is only hidden; AddDropArr goes on updating its text.
    const bool isGoldOnly = SceneKind() == GameSenceType::CHALLENGE_SENCE;
    ui::Show(iconBg, !isGoldOnly);
    ui::Show(boxIcon, !isGoldOnly);
    ui::Show(labGoodsNum, !isGoldOnly);
    ui::Show(goldIconBg, isGoldOnly);
}

void ControlPanelWindow::OnClose(Ref<Node> button) {
    // The drop manager is shared and does not belong to this window, so a handler left in its
    // event could still be called after the close.
    DropManager::Instance().OnDropDelegateEvent.RemoveAllOf(*this);
    BaseWindow::OnClose(button);
}

void ControlPanelWindow::EachStep() {
    // Wall-clock time runs on while the game is paused, so pauses count too. If the device's clock
    // is set back past the start, abs keeps the time from turning negative.
    const int64_t seconds = std::abs(engine::WallClock::UnixMilliseconds() - beginTime) / 1000;
    labTimer->SetText(TimerUtils::Convert(static_cast<int>(seconds), false, false));
    // A model does not fade with the panel.
    ui::Show(tryWeaponAnchor, ui::AlphaOf(*this) == 1);
}

void ControlPanelWindow::ResetPlayerInfoBar() { playerInfoBar->playerVo = RoleManager::Instance().roleBaseInfo(); }

void ControlPanelWindow::ShowBossBlood(Shared<MonsterVo> monster) { bossInfoBar1->Show(std::move(monster)); }

void ControlPanelWindow::OnPlayerDeath() { After(kReviveDelay, &ControlPanelWindow::ShowReLiveWin); }

void ControlPanelWindow::ShowReLiveWin() { ShowWindow("ReLifePanel"); }

void ControlPanelWindow::OnShowExitWin() {
    MainManager::Instance().PauseGame();
    ShowWindow("ExitWindow");
}

void ControlPanelWindow::OfferExit(bool isOffered) {
    if (isOffered) ui::Show(*this);
    ui::Show(btnFuBen, isOffered);
}

void ControlPanelWindow::OnAutoAttack() {
    // The permission is asked for the player's click alone; SetAutoFlight takes whatever value its
    // caller gives.
    if (!MayAutoFight()) return AlertMessageTip(TextOf("AUTO_FILGHT_OPEN"));
    SetAutoFlight(!ThePlayer().isAutoFlight());
}

void ControlPanelWindow::SetAutoFlight(bool isAuto) {
    ThePlayer().SetAutoFlight(isAuto);
    ShowAutoFace(isAuto);
}

// Exactly one of the button's two faces is shown. The tint target has to move with it, or the
// button would go on tinting the hidden face.
void ControlPanelWindow::ShowAutoFace(bool isAuto) {
    ui::ShowAt(btnAutoAttack, "menual", !isAuto);
    ui::ShowAt(btnAutoAttack, "auto", isAuto);
    btnAutoAttack->SetTintTarget(btnAutoAttack->Host().At(isAuto ? "auto" : "menual"));
}

void ControlPanelWindow::AddDropArr(const Shared<ItemVO>& item) {
    // The totals come from the drop list and not from the item passed in, so a drop counts here
    // once the list holds it.
    labGold->SetText(Collected(DropType::DROP_TYPE1));
    labGoodsNum->SetText(Collected(DropType::DROP_TYPE6));
    // Only the two counted types send an icon flying; for others the work ends with the refreshed
    // labels.
    if (item->type != DropType::DROP_TYPE1 && item->type != DropType::DROP_TYPE6) return;

    const Ref<Node> icon = item->type == DropType::DROP_TYPE1 ? goldIcon : boxIcon;
    Node& flyer = ui::AddChild(effectAnchor, InstantiateHUDObject("PopGoodsItem"));
    flyer.Get<PopGoodsItem>()->SetData(icon->Position(), item->type, icon->Parent()->Get<ValueItem>(), item->num);
}

void ControlPanelWindow::ShowTryTempWeapon(const Shared<WeaponDropVO>& weaponDrop) {
    ui::DestroyChildren(tryWeaponAnchor);
    if (!weaponDrop) return;
    Node& gun = ui::AddChild(tryWeaponAnchor, weaponDrop->weaponTr);
    gun.SetActive(true);
    for (const Ref<engine::MeshRenderer>& part : gun.GetAllInTree<engine::MeshRenderer>(true)) {
        // Every mesh of the gun gets a tween of its own, which starts from this colour, reaches
        // red in 0.2 seconds and swings back.
        ui::SetColor(part, Color());
        ui::TintTo(part, Color::Rgb(0xff0000), kBlinkSeconds).playback = ui::Playback::PingPong;
    }
}

void ControlPanelWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnFuBen", btnFuBen);
    field("btnAutoAttack", btnAutoAttack);
    field("playerInfoBar", playerInfoBar);
    field("bossInfoBar1", bossInfoBar1);
    field("labTimer", labTimer);
    field("labGold", labGold);
    field("labGoodsNum", labGoodsNum);
    field("goldIcon", goldIcon);
    field("boxIcon", boxIcon);
    field("iconBg", iconBg);
    field("goldIconBg", goldIconBg);
    field("effectAnchor", effectAnchor);
    field("tryWeaponAnchor", tryWeaponAnchor);
}

}  // namespace nightreap
