/*
 * Carries advert events to the caller once a frame. `Begin` clears the last show, stores the
 * callbacks and joins the frame updates; SDK events then set flags, which `OnUpdateHandler`
 * consumes until a failure or a close leads to `Clean`. A show must be begun before its advert is
 * opened, because `Begin` resets the flags.
 */
#include "platform/ads/ad_handlers.hpp"

#include <utility>

#include "engine/core/time.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "framework/sound/sound_manager.hpp"
#include "platform/ads_manager.hpp"

namespace Loomkit::Ads {

void ShowPump::Clean() {
    _onAdFailed = _onAdClosed = nullptr;
    FrameRefreshManager::Instance().RemoveUpdate({this, &ShowPump::OnUpdateHandler});
}

void ShowPump::Begin(Handler<> onAdFailed, Handler<> onAdClosed) {
    Clean();
    _startTime = engine::Time::Now();
    _onAdFailed = std::move(onAdFailed);
    _onAdClosed = std::move(onAdClosed);
    _isAdOpened = _isAdFailed = _isAdClosed = false;
    FrameRefreshManager::Instance().AddUpdate({this, &ShowPump::OnUpdateHandler});
}

void ShowPump::CheckFailure(float timeOut, void (*withdraw)()) {
    // With a limit of 5, a show begun at 12.0 fails in the first frame after 17.0 unless it has
    // opened.
    if (!_isAdOpened && engine::Time::Now() > _startTime + timeOut) _isAdOpened = _isAdFailed = true;
    if (!std::exchange(_isAdFailed, false)) return;
    withdraw();
    _onAdFailed();
    Clean();
}

void ShowPump::CheckClosed() {
    if (!std::exchange(_isAdClosed, false)) return;
    _onAdClosed();
    Clean();
    SoundManager::Instance().RePlay();
}

void Interstitial::Handler::OnUpdateHandler() {
    CheckFailure(TimeOut, [] { AdsManager::Instance().CloseInterstitialAd(); });
    CheckClosed();
}

void Rewarded::Handler::Add(engine::Handler<> onAdOpen, engine::Handler<> onAdFailed, engine::Handler<> onReward,
                            engine::Handler<> onAdClosed) {
    // `Begin` calls the overridden `Clean`, which empties `_onAdOpen` and `_onReward`, so these
    // are set afterwards.
    Begin(std::move(onAdFailed), std::move(onAdClosed));
    _onAdOpen = std::move(onAdOpen);
    _onReward = std::move(onReward);
    _isReward = false;
}

void Rewarded::Handler::OnUpdateHandler() {
    CheckFailure(TimeOut, [] { AdsManager::Instance().HideRewardedAd(); });
    if (_isAdOpened && !_isAdFailed) _onAdOpen();
    // The reward comes before the close, whose `Clean` drops `_onReward`; both may be flagged in
    // one frame.
    if (std::exchange(_isReward, false)) _onReward();
    CheckClosed();
}

void Rewarded::Handler::Clean() {
    _onAdOpen = _onReward = nullptr;
    ShowPump::Clean();
}

}  // namespace Loomkit::Ads
