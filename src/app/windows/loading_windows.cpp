/*
 * Counts down the timeout of a rewarded advert on one covering window, and sets the text of
 * another from the language table. Showing the first resets its clock, draws it at once and
 * subscribes the countdown; hiding it unsubscribes the same object and method pair.
 */
#include "app/windows/loading_windows.hpp"

#include "engine/core/time.hpp"
#include "engine/text/numbers.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "platform/ads/ad_handlers.hpp"

namespace Tolvane {
namespace {

constexpr int kLoadingText = 1;
constexpr int kLoadingAdvertText = 9;

}  // namespace

void AdsLoadingWindow::Show() {
    BasicWindow::Show();
    _curTime = 0;
    _totalTime = Ads::Rewarded::Handler::Instance().TimeOut;
    TxtLoadAd->SetText(LanguageManager::Instance().GetValueByKey(kLoadingAdvertText));
    Update();
    FrameRefreshManager::Instance().AddUpdate({this, &AdsLoadingWindow::Update});
}

void AdsLoadingWindow::Hide() {
    BasicWindow::Hide();
    FrameRefreshManager::Instance().RemoveUpdate({this, &AdsLoadingWindow::Update});
}

void AdsLoadingWindow::InitializeComponent() {
    TxtLoadAd = Outlet->Get<engine::ui::Label>("TxtLoadAd");
    TxtTimer = Outlet->Get<engine::ui::Label>("TxtTimer");
    Progress = Outlet->Get<engine::ui::Sprite>("Progress");
}

void AdsLoadingWindow::Update() {
    _curTime += engine::Time::Delta();
    Progress->SetFillAmount(_curTime / _totalTime);
    // Rounds up, so that a part of a second still counts as one: with 10 in total and 0.8 gone,
    // the bar is at 0.08 and the label shows 10.
    TxtTimer->SetText(engine::CeilToInt(_totalTime - _curTime));
}

void LoadingWindow::OnChangeLanguage() { Text->SetText(LanguageManager::Instance().GetValueByKey(kLoadingText)); }

}  // namespace Tolvane
