/*
 * Takes one rewarded advert from the opening tap to its outcome. OpenRewardedAd stores the
 * callback in the single instance, puts up the waiting windows and registers the handlers, which
 * later take those windows down and report to the callback. A failure ends the watch at once,
 * while a reward leaves it open until the advert is closed.
 */
#include "hud/core/ads_util.hpp"

#include "app/windows/window_register.hpp"
#include "engine/text/numbers.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "framework/windows/windows_manager.hpp"
#include "game/base/debug_print.hpp"
#include "hud/core/hud_manager.hpp"
#include "platform/ads/ad_handlers.hpp"
#include "platform/ads_manager.hpp"

namespace Tolvane {
namespace {

using Loomkit::WindowsManager;
using nightreap::DebugPrint;
using nightreap::HUDManager;

constexpr float kTimeOutSeconds = 10;
constexpr int kNoAdvertText = 2;

void HideWaitingWindows() {
    WindowsManager::Instance().HideWindow(WindowsType::AdsLoading);
    HUDManager::Instance().ShowADLoading(false);
}

}  // namespace

void AdsUtil::OpenRewardedAd(CallBack callBack) {
    AdsUtil* self = &Instance();
    self->_rewardedCB = std::move(callBack);
    self->_watching.Start();
    auto& pump = Loomkit::Ads::Rewarded::Handler::Instance();
    pump.TimeOut = kTimeOutSeconds;
    // Registered before the advert is asked for, so that an early outcome finds its handlers in
    // place.
    pump.Add(&HideWaitingWindows, {self, &AdsUtil::OnFailed}, {self, &AdsUtil::OnReward}, {self, &AdsUtil::OnClosed});
    HUDManager::Instance().ShowADLoading(true);
    WindowsManager::Instance().ShowWindow(WindowsType::AdsLoading);
    Loomkit::AdsManager::Instance().OpenRewardedAd();
}

// The callback runs before the watch ends, so paying taps are still held while it works.
void AdsUtil::OnFailed() {
    HideWaitingWindows();
    const std::string tip = Loomkit::LanguageManager::Instance().GetValueByKey(kNoAdvertText);
    WindowsManager::Instance().ShowWindow(WindowsType::SystemTips, tip);
    _rewardedCB(AdsEnum::Fail);
    _watching.End();
}

void AdsUtil::OnReward() {
    DebugPrint::Log("发放视频奖励");
    Loomkit::DBUserManager& user = Loomkit::DBUserManager::Instance();
    int& watched = user.DataBase().PlayADTimes;
    watched = engine::AddToBalance(watched, 1);
    // Saved before Success is reported, so a callback that reads the count finds this advert in
    // it.
    user.SaveDataBase();
    HideWaitingWindows();
    // Success goes out through the watch, which stays open here; OnClosed ends it after Finish.
    _watching.Send({this, [this] { _rewardedCB(AdsEnum::Success); }});
}

void AdsUtil::OnClosed() {
    DebugPrint::Log("关闭视频");
    HideWaitingWindows();
    _rewardedCB(AdsEnum::Finish);
    _watching.End();
}

}  // namespace Tolvane
