/*
 * Switches music and sound, opens the two legal pages, and shares the game, which can pay a gift.
 * Initialize sends all the buttons to one handler and lets OnSetting compare the stored share date
 * with today's to set isGift. A finished share comes back through OnShared, which asks the server
 * for the gift only while isGift holds and then stores the new date.
 */
#include "hud/home/settings/setting_window.hpp"

#include "engine/core/time.hpp"
#include "engine/services/device.hpp"
#include "game/base/audio/sound_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/award_commands.hpp"
#include "platform/platform_manager.hpp"
#include "platform/share_manager.hpp"

namespace nightreap {

namespace {

using QelGameBase::SDK::SoundGlobalManager;
using QelGameBase::SDK::SoundManager;

constexpr int kShareGiftPack = 4;

/// A switch shows what a tap will do.
void ShowSwitch(ui::AnyNode button, bool isOn) {
    ui::ShowAt(button, "ON", !isOn);
    ui::ShowAt(button, "OFF", isOn);
}

}  // namespace

REGISTER_COMPONENT(SettingWindow);

void SettingWindow::Initialize() {
    labTips->SetText(TextOf("LABLE_299", {{"#", GiftKeys}}));
    SetCaptions(*this, {{"Anchor/Label", "LABLE_13"}, {"Anchor/Label1", "LABLE_14"}, {"Anchor/Label2", "LABLE_15"}});
    for (const Ref<Node>& button : {btnBGMusic, btnMusic, btnPrivate, btnUser, btnMore}) {
        ui::OnClick(button, {this, &SettingWindow::OnClickBGMusic});
    }
    ui::Show(services, engine::Device::Instance().IsPhone());
    OnSetting();
}

void SettingWindow::OnSetting() {
    const LocalDataManager& stored = LocalDataManager::Instance();
    day = stored.GetIntValue(SHARE_DAY_KEY);
    month = stored.GetIntValue(SHARE_MONTH_KEY);
    const engine::DateTime today = engine::WallClock::Now();
    // A difference in either number makes the gift due. With day 14 and month 3 stored, it is not
    // due on 14 March but is on 15 March, and also on 14 April.
    isGift = today.month != month || today.day != day;
    ShowSwitches();
}

void SettingWindow::ShowSwitches() {
    ShowSwitch(btnBGMusic, SoundManager::Instance().IsPlayMusic());
    ShowSwitch(btnMusic, SoundManager::Instance().IsPlayAudio());
}

void SettingWindow::OnClickBGMusic(Ref<Node> button) {
    const SoundManager& sound = SoundManager::Instance();
    if (button == btnBGMusic) SoundGlobalManager::Instance().StartUpMusic(!sound.IsPlayMusic());
    if (button == btnMusic) SoundGlobalManager::Instance().StartUpAudio(!sound.IsPlayAudio());
    if (button == btnPrivate) Loomkit::PlatformManager::Instance().PrivacyPolicy();
    if (button == btnUser) Loomkit::PlatformManager::Instance().UserAgreement();
    if (button == btnMore) Loomkit::ShareManager::Instance().Share("", {this, &SettingWindow::OnShared});
    // Runs after the change because it reads the state back from SoundManager; any earlier and the
    // switches would show the old state.
    ShowSwitches();
}

void SettingWindow::OnShared() {
    // SaveShareData clears isGift, so a second share while the window stays open asks for nothing.
    if (!isGift) return;
    SendDataToServer(NetWorkCMD::GET_LIBAO, Make<CCMD30007>(kShareGiftPack));
    AlertMessageTip(TextOf("LABLE_300", {{"#", GiftKeys}}));
    SaveShareData();
}

void SettingWindow::SaveShareData() {
    isGift = false;
    // The date is read again here, so a window left open past midnight stores the day of the share
    // and not the day it was opened.
    const engine::DateTime today = engine::WallClock::Now();
    LocalDataManager::Instance().SaveValue(SHARE_DAY_KEY, today.day);
    LocalDataManager::Instance().SaveValue(SHARE_MONTH_KEY, today.month);
}

void SettingWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTips", labTips);
    field("btnBGMusic", btnBGMusic);
    field("btnMusic", btnMusic);
    field("btnPrivate", btnPrivate);
    field("btnUser", btnUser);
    field("btnMore", btnMore);
    field("services", services);
}

}  // namespace nightreap
