/*
 * Keeps one advert of a kind in stock and tells its pump how each show goes. `Load` creates and
 * fetches the advert, `Want` marks it as asked for, and `CheckShow` shows it once both have
 * happened, in either order. A failure or a close drops it, fetches the next and flags the pump,
 * which tells the caller in a frame update.
 */
#include "platform/ads/full_screen_ads.hpp"

namespace Loomkit {

FullScreenAds::FullScreenAds(engine::AdvertKind kind, std::string testUnitId, Ads::ShowPump& pump)
    : kind_(kind), testUnitId_(std::move(testUnitId)), pump_(pump) {}

void FullScreenAds::Load() {
    _realy = false;
    if (advert_) return;
    advert_ = engine::Sdks::Instance().adverts->Create(kind_, GetADUnitId());
    Subscribe(advert_->events);
    advert_->Load();
}

void FullScreenAds::CheckShow() {
    if (!advert_ || !_realy || !advert_->IsLoaded()) return;
    advert_->Show();
    pump_->RunAdOpened();
}

void FullScreenAds::Close() {
    // With nothing held, such as after `Destroy`, closing does not start a load.
    const bool hadAdvert = static_cast<bool>(advert_);
    Destroy();
    if (hadAdvert) Load();
}

void FullScreenAds::Destroy() {
    _realy = false;
    if (advert_) advert_->Destroy();
    advert_ = nullptr;
}

std::string FullScreenAds::GetADUnitId() {
    if (AdsList.empty()) return testUnitId_;
    const size_t taken = _index % AdsList.size();
    // Three ids give 0, 1, 2 and then 0 again, as 3 % 3 is 0; the remainder also keeps the index
    // valid if the list has shrunk.
    _index = taken + 1;
    return AdsList[taken];
}

void FullScreenAds::Want() {
    _realy = true;
    CheckShow();
}

void FullScreenAds::OnFailed() {
    Close();
    pump_->RunAdFailed();
}

void FullScreenAds::OnClosed() {
    Close();
    pump_->RunClosed();
}

void FullScreenAds::Subscribe(engine::Advert::Events& events) {
    events.loaded = {this, &FullScreenAds::CheckShow};
    events.failedToLoad = {this, &FullScreenAds::OnFailed};
    events.closed = {this, &FullScreenAds::OnClosed};
}

InterstitialAds::InterstitialAds()
    : FullScreenAds(engine::AdvertKind::Interstitial, "test/interstitial", Ads::Interstitial::Handler::Instance()) {}

RewardedAds::RewardedAds()
    : FullScreenAds(engine::AdvertKind::Rewarded, "test/rewarded", Ads::Rewarded::Handler::Instance()) {}

void RewardedAds::Subscribe(engine::Advert::Events& events) {
    FullScreenAds::Subscribe(events);
    events.failedToShow = {this, &RewardedAds::OnFailed};
    events.rewardEarned = {&Ads::Rewarded::Handler::Instance(), &Ads::Rewarded::Handler::RunReward};
}

}  // namespace Loomkit
