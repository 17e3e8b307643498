/*
 * Serves phone adverts through four objects, two banners and two full-screen adverts. They are
 * created when the SDK reports that it has initialised, and the null checks turn earlier calls
 * into no-ops. `Start` has to come after that, since it hands out the unit ids that loads draw on.
 */
#include "platform/ads/abroad_ads.hpp"

#include "platform/ads/ad_mob_config.hpp"

namespace Loomkit {
namespace {

std::vector<std::string> UnitIdsOf(int group) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : AdMobConfig::Instance().Data()) {
        if (row->Group == group) ids.push_back(row->GoogleAndroid);
    }
    return ids;
}

// A missing row gives an empty id, which makes the banner fall back to its `ADUnitId`.
std::string UnitIdOf(const Shared<AdMobData>& row) { return row ? row->GoogleAndroid : ""; }

}  // namespace

void AbroadAds::Init(Handler<> initializeCallback) {
    const auto onInitialized = [this, initializeCallback] {
        // Made before the caller hears, so its callback can call `Start` directly.
        _interstitialAds = Make<InterstitialAds>();
        _rewardedAds = Make<RewardedAds>();
        _bannerTopAds = Make<BannerTopAds>();
        _bannerBottomAds = Make<BannerBottomAds>();
        initializeCallback();
    };
    engine::Sdks::Instance().adverts->Initialize({this, onInitialized});
}

void AbroadAds::Start() {
    if (!_rewardedAds) return;
    // The lists go in first because `Load` picks an id at once and falls back to the test id when
    // the list is empty.
    _interstitialAds->AdsList = UnitIdsOf(AdMobData::kInterstitial);
    _rewardedAds->AdsList = UnitIdsOf(AdMobData::kRewarded);
    _rewardedAds->Load();
    _interstitialAds->Load();

    const std::vector<std::string> banners = UnitIdsOf(AdMobData::kBanner);
    if (banners.empty()) return;
    _bannerTopAds->ADUnitId = banners.front();
    // Only exactly two ids give the bottom banner its own; with one or three, both edges use the
    // first.
    _bannerBottomAds->ADUnitId = banners.size() == 2 ? banners.back() : banners.front();
}

void AbroadAds::OpenBannerTopAd(const Shared<AdMobData>& row) {
    if (_bannerTopAds) _bannerTopAds->Open(UnitIdOf(row));
}

void AbroadAds::CloseBannerTopAd() {
    if (_bannerTopAds) _bannerTopAds->Close();
}

void AbroadAds::OpenBannerBottomAd(const Shared<AdMobData>& row) {
    if (_bannerBottomAds) _bannerBottomAds->Open(UnitIdOf(row));
}

void AbroadAds::CloseBannerBottomAd() {
    if (_bannerBottomAds) _bannerBottomAds->Close();
}

void AbroadAds::OpenInterstitialAd() {
    if (_interstitialAds) _interstitialAds->Open();
}

void AbroadAds::CloseInterstitialAd() {
    if (_interstitialAds) _interstitialAds->Close();
}

void AbroadAds::OpenRewardedAd() {
    if (_rewardedAds) _rewardedAds->Show();
}

void AbroadAds::HideRewardedAd() {
    if (_rewardedAds) _rewardedAds->Hide();
}

void AbroadAds::Destroy() {
    CloseBannerTopAd();
    CloseBannerBottomAd();
    // `Destroy` rather than `Close`, which would load a replacement.
    if (_interstitialAds) _interstitialAds->Destroy();
    if (_rewardedAds) _rewardedAds->Destroy();
}

}  // namespace Loomkit
