/*
 * Shows a player's attributes and floats a tip for each total that differs from the last showing.
 * ShowData fills the sheet, compares the totals with prevValue and queues the differences;
 * ShowChangeValue shows one of them and sets its own timer again until the queue is empty. The
 * first showing only records totals, as there is nothing earlier to compare them with.
 */
#include "hud/items/profile/player_info_window.hpp"

#include "engine/core/random.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/floating/small_tip.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kTipInterval = 0.5f;
constexpr float kTipSeconds = 3;
constexpr float kTipZ = -500;

}  // namespace

REGISTER_COMPONENT(PlayerInfoWindow);

void PlayerInfoWindow::WhenCreated() {
    SetCaptions(*this, {{"msgBox/txtMgs", "LABLE_283"},
                        {"msgBox/expPro/labShuLianDu", "LABLE_284"},
                        {"msgBox/labName", "LABLE_285"},
                        {"msgBox/labLevel", "LABLE_286"},
                        {"Label", "LABLE_287"}});
}

void PlayerInfoWindow::ReFreshData() { ShowData(RoleManager::Instance().roleBaseInfo()); }

void PlayerInfoWindow::ShowData(const Shared<PlayerBaseVo>& userInfo) {
    const PlayerBaseVo& player = *userInfo;
    ShowSheet(player);

    valueChangeDic.Clear();
    for (const Attribute& attribute : AttributesOf(player)) {
        TrackChange(TextOf(attribute.key), attribute.value + attribute.bonus);
    }

    // Stops a pending tick, so that a quick second refresh does not leave two chains of tips
    // running.
    Cancel(&PlayerInfoWindow::ShowChangeValue);
    if (!std::exchange(isFirstLoad, false)) After(kTipInterval, &PlayerInfoWindow::ShowChangeValue);
}

void PlayerInfoWindow::TrackChange(const std::string& name, double total) {
    // Stores the new total while taking out the old one. A rise from 12.5 to 13.2 counts as +1,
    // and a fall by 0.7 rounds up to 0 and gives no tip. Tidy comes first, or noise such as
    // 2.0000001 would become 3.
    const int change = engine::CeilToInt(Attribute::Tidy(total - std::exchange(prevValue[name], total)));
    if (change != 0) valueChangeDic.Set(name, change);
}

void PlayerInfoWindow::ShowChangeValue() {
    if (valueChangeDic.empty()) return;
    // Taken by value, because the entry is removed at once and both parts are used below.
    const auto [name, change] = *valueChangeDic.begin();
    valueChangeDic.Remove(name);

    Node& tip = AddRow(Host().Parent()->At("PlayerMsg"), "SmallTip");
    ui::Place(tip, 0, 0, kTipZ);
    ui::At<SmallTip>(tip).labMessage->SetText(
        fmt::format("[{}]{} {:+}[-]", change > 0 ? "33ff00" : "ff0000", name, change));
    const int x = engine::Random::Range(-50, 50), y = engine::Random::Range(200, 250);
    ui::MoveTo(tip, Vec3(x, y, kTipZ), kTipSeconds);
    After(kTipInterval, &PlayerInfoWindow::ShowChangeValue);
}

void PlayerInfoWindow::Describe(engine::Fields& field) { DescribeSheet(field); }

}  // namespace nightreap
