/*
 * Keeps the title bar in step with the player's record and with the stack of full-screen windows.
 * SetWindowInfo pushes a window and OnBack closes the front one; both then redo the title, the
 * layout and the bar's visibility. curWindow is the last entry of winList, or empty on the home
 * view, and its mTitleInfo decides what the value slots show. A changed record repaints all slots,
 * while the energy clock rewrites only the energy text.
 */
#include "hud/home/hub/main_info_window.hpp"

#include "battle/home/home_scene.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/friend_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/value_item.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/bag/bag_window.hpp"

namespace nightreap {
namespace {

/// Where the strip and the values lie, beside the player and beside a window's title.
constexpr float kHomeStripX = 860;
constexpr float kHomeStripWidth = 605;
constexpr float kHomeValuesX = 245;
constexpr float kTitledValuesX = -570;

/// How one kind of value looks in its slot.
struct SlotLook {
    const char* icon;
    Vec2 iconSize;
    /// What its add button does; it has none without.
    void (*add)();
    /// A change of the number is shown.
    bool pops;
};

void OnShowSkopWin() { HomeScene::Current()->OnShowSkopWin(1); }

void OnClickAvatar() { HomeScene::Current()->OnShowBagBgWindow(BagWindow::SHOW_PLAYERINFO); }

void OnShowSetting() { BaseWindow::ShowWindow("SettingWindow"); }

// Only kinds that ValueOf writes as a bare number may pop, because ShowSlot parses the new text as
// an integer. A text such as "35/60" would not do.
SlotLook LookOf(TitleType type) {
    switch (type) {
        case TitleType::Gold: return {"gold", {48, 45}, &MainInfoWindow::OnClickAddCash, true};
        case TitleType::Cash: return {"cash", {45, 40}, &MainInfoWindow::OnClickAddCash, true};
        case TitleType::Power: return {"energy", {45, 45}, &OnShowSkopWin, false};
        case TitleType::Love: return {"love", {45, 45}, nullptr, true};
        case TitleType::ArenaScore: return {"arenaicon01", {45, 40}, &OnShowSkopWin, false};
        case TitleType::Hounor: return {"honour", {45, 45}, nullptr, true};
        default: return {"frisx01", {45, 45}, nullptr, false};
    }
}

// The record can be replaced, so it is fetched anew on each call. Don't keep the reference beyond
// the method that asked for it.
const PlayerBaseVo& Player() { return *RoleManager::Instance().roleBaseInfo(); }

std::string ValueOf(TitleType type) {
    switch (type) {
        case TitleType::Gold: return std::to_string(Player().gold);
        case TitleType::Cash: return std::to_string(Player().cash);
        case TitleType::Love: return std::to_string(Loomkit::DBUserManager::Instance().DataBase().PlayADTimes);
        case TitleType::Hounor: return std::to_string(Player().honour);
        case TitleType::ArenaScore:
            // The slot stays blank until the number of challenges is known, rather than showing a
            // wrong count.
            if (!ArenaManager::Instance().isChallengeNumKnown) return "";
            return fmt::format("{}/{}", ArenaManager::Instance().challenge_num, Player().arena_max_num);
        case TitleType::FriendNum:
            return fmt::format("{}/{}", FriendManager::Instance().friendList.size(), FriendManager::FRIEND_MAX_COUNT);
        default: return fmt::format("{}/{}", Player().energy, Player().max_energy);
    }
}

}  // namespace

REGISTER_COMPONENT(MainInfoWindow);

void MainInfoWindow::Initialize() {
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Add(this, &MainInfoWindow::OnPlayerReplaced);
    tetAvatar->SetSprite(AvatarSprite(Player().sex));
    ui::OnClick(btnBack, {this, [this] { OnBack(btnBack); }});
    ui::OnClick(btnSetting, &OnShowSetting);
    ui::OnClick(playerInfo, &OnClickAvatar);
    SetBGPosition();
}

void MainInfoWindow::OnStart() {
    BaseWindow::OnStart();
    // Started before SetTitleInfo, whose repaint already asks the clock for the time left.
    energyClock_.Start();
    SetTitleInfo(curWindow);
    ShowOnTop();
}

void MainInfoWindow::OnClose(Ref<Node> button) {
    energyClock_.Stop();
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.RemoveAllOf(*this);
    winList.clear();
    BaseWindow::OnClose(button);
}

void MainInfoWindow::OnClickAddCash() {
    if (const Shared<HomeScene> home = HomeScene::Current()) home->OnShowChongZhiWin();
}

void MainInfoWindow::SetWindowInfo(Ref<BaseWindow> win) {
    // The former front window is told to step back but stays in winList; it gets OnFront again
    // when those above it are gone.
    if (curWindow) curWindow->OnBack();
    win->isFullWin = true;
    // The title comes from the window's node name and must be set before SetTitleInfo writes it to
    // the label.
    win->mTitle = TextOf(win->Host().name);
    winList.push_back(win);
    curWindow = win;
    win->OnFront();
    SetTitleInfo(win);
    SetBGPosition();
    ShowForFront();
}

void MainInfoWindow::OnBack(Ref<Node> /*button*/) {
    if (const Ref<BaseWindow> top = curWindow) {
        top->Close();
        std::erase(winList, top);
    }
    // A window may also have closed itself.
    std::erase_if(winList, [](const Ref<BaseWindow>& window) { return !window || window->IsLeaving(); });
    // With A, B and C stacked and B already closed by itself, going back closes C, drops B as well
    // and brings A to the front.
    curWindow = winList.empty() ? nullptr : winList.back();
    if (curWindow) curWindow->OnFront();
    SetTitleInfo(curWindow);
    SetBGPosition();
    ShowForFront();
    // The last window is gone, so the bar gives up the place in front that SetTitleInfo gave it.
    if (winList.empty()) ui::PushBack(*this);
}

void MainInfoWindow::HideWhileInFront(Ref<BaseWindow> win, bool hide) {
    // Erasing first keeps one entry per window however often hiding is asked for, and is all that
    // is needed to stop it.
    std::erase(hidingWindows_, win);
    if (hide) hidingWindows_.push_back(win);
    ShowForFront();
}

void MainInfoWindow::ShowForFront() {
    std::erase_if(hidingWindows_, [](const Ref<BaseWindow>& window) { return !window || window->IsLeaving(); });
    const bool shown = !curWindow || std::ranges::find(hidingWindows_, curWindow) == hidingWindows_.end();
    // Only a bar that was hidden is brought forward, so one already in view keeps its place in the
    // drawing order.
    if (shown && !Host().IsActiveSelf()) ui::BringForward(*this);
    ui::Show(*this, shown);
}

void MainInfoWindow::SetBGPosition() {
    const bool isTitled = !winList.empty();
    ui::Show(windInfo, isTitled);
    ui::Show(playerInfo, !isTitled);
    ui::Show(btnSetting, !isTitled);
    // The side decides what the offsets below count from: -570 lies left of the top right corner,
    // 245 lies right of the top left one.
    anchor->SetSide(isTitled ? ui::Side::TopRight : ui::Side::TopLeft);
    ui::Place(valueInfo, isTitled ? kTitledValuesX : kHomeValuesX, 0);
    ui::Place(bg1, isTitled ? 0 : kHomeStripX, 0);
    bg1->SetEnabled(isTitled);
    // The home strip has a fixed width, written only once the stretch has been switched off.
    if (!isTitled) ui::At<ui::Sprite>(bg1).SetWidth(kHomeStripWidth);
}

void MainInfoWindow::SetTitleInfo(Ref<BaseWindow> win) {
    // A slot may now hold another kind of value. Without this flag, honour 20 taking the place of
    // gold 500 would pop up as a loss of 480.
    isfirst = true;
    if (win) {
        labTtile->SetText(win->mTitle);
        // The window goes first and the bar second, which leaves the bar above the window it
        // names.
        ui::BringForward(win);
        ui::BringForward(*this);
    }
    for (const Ref<Node>& slot : ValueArr) ui::Show(slot, false);
    // The arena's challenges come with a countdown, and have no slot to their left.
    const bool isArena = win && std::ranges::count(win->mTitleInfo, TitleType::ArenaScore) > 0;
    // Swapped only after the loop has hidden the old slots; otherwise the second slot that is
    // leaving would stay on screen. ValueArr needs at least two entries.
    ValueArr.at(1) = isArena ? wideValue2 : value2;
    OnMainRoleInfoUpdate();
}

void MainInfoWindow::OnPlayerReplaced() {
    // A new record can bring a new time for the next point, so the clock is set again before the
    // repaint reads it.
    energyClock_.Start();
    OnMainRoleInfoUpdate();
}

void MainInfoWindow::OnMainRoleInfoUpdate() {
    const std::vector<TitleType>& kinds = curWindow ? curWindow->mTitleInfo : mTitleInfo;
    // Stays -1 unless ShowSlot meets the energy below, and SetValue then ignores the write from
    // ShowEnergyNum.
    powerValueIndex = -1;
    for (int index = 0; index < std::ssize(kinds) && index < std::ssize(ValueArr); ++index) {
        ui::Show(ValueArr[index], kinds[index] != TitleType::None);
        if (kinds[index] != TitleType::None) ShowSlot(index, kinds[index]);
    }
    ShowEnergyNum();
    ShowPlayer();
    // Cleared last, so the next update of the same layout can show its changes.
    isfirst = false;
}

void MainInfoWindow::ShowSlot(int index, TitleType type) {
    ValueItem& slot = ui::At<ValueItem>(ValueArr[index]);
    const SlotLook look = LookOf(type);
    slot.icon->SetSprite(look.icon);
    slot.icon->SetSize(look.iconSize);
    // The window in front can take away the add buttons, except the one for arena challenges.
    const bool isBarred = type != TitleType::ArenaScore && curWindow && curWindow->disableMainButton;
    ui::Show(slot.btnAdd, look.add && !isBarred);
    if (look.add) ui::OnClick(slot.btnAdd, look.add);
    if (type == TitleType::Power) powerValueIndex = index;

    // The label is the only place that holds the previous number, so it is read before it is
    // overwritten. Going from 500 to 450 pops -50; a text that is no number pops nothing.
    const std::optional<int> before = engine::TryParseInt(slot.labValue->text());
    slot.labValue->SetText(ValueOf(type));
    if (!look.pops || isfirst || !before) return;
    const int change = engine::WrapSubtract(engine::ParseInt(slot.labValue->text()), *before);
    if (change != 0) slot.ValueChangeEffct(change);
}

void MainInfoWindow::ShowPlayer() {
    const PlayerBaseVo& player = Player();
    labName->SetText(player.name);
    labLevel->SetText(fmt::format("Lv{}", player.level));
    // A maxExp of zero gives an empty bar instead of a division by zero. The casts keep the
    // fraction: 30 of 120 gives 0.25.
    expSlider->SetValue(player.maxExp > 0 ? static_cast<float>(player.exp) / static_cast<float>(player.maxExp) : 0);
    spVip->SetSprite(player.isVip() ? "vipwd04" : "vipwd05");
    labVip->SetText(player.isVip() ? std::to_string(player.vipLevel) : "");
}

void MainInfoWindow::ShowEnergyNum() {
    const std::string timeLeft = energyClock_.TimeLeft();
    // While the clock runs, the text reads like "35/60 [33ff00]04:59[-]", where the brackets
    // colour the time; otherwise only the count is written.
    SetValue(powerValueIndex, ValueOf(TitleType::Power) + (timeLeft.empty() ? "" : " [33ff00]" + timeLeft + "[-]"));
}

void MainInfoWindow::SetValue(int index, const std::string& value) {
    if (index >= 0 && index < std::ssize(ValueArr)) ui::SetText(ValueArr[index], "labValue", value);
}

void MainInfoWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("ValueArr", ValueArr);
    field("value2", value2);
    field("wideValue2", wideValue2);
    field("labName", labName);
    field("labLevel", labLevel);
    field("labVip", labVip);
    field("labTtile", labTtile);
    field("spVip", spVip);
    field("tetAvatar", tetAvatar);
    field("expSlider", expSlider);
    field("anchor", anchor);
    field("bg1", bg1);
    field("valueInfo", valueInfo);
    field("playerInfo", playerInfo);
    field("windInfo", windInfo);
    field("btnBack", btnBack);
    field("btnSetting", btnSetting);
}

}  // namespace nightreap
