/*
 * Chooses one advert service at `Init` and forwards the game's calls to it. The choice is
 * `AbroadAds` on a phone and `PureAds` elsewhere, so the null checks matter only before `Init`.
 * Banner ids are turned into table rows here, so that the services work with rows.
 */
#include "platform/ads_manager.hpp"

#include "engine/services/device.hpp"
#include "platform/ads/abroad_ads.hpp"
#include "platform/ads/ad_mob_config.hpp"
#include "platform/ads/pure_ads.hpp"

namespace Loomkit {

void AdsManager::Init(Handler<> initializeCallback) {
    if (engine::Device::Instance().IsPhone()) _ads = Make<AbroadAds>();
    if (!_ads) _ads = Make<PureAds>();
    _ads->Init(std::move(initializeCallback));
}

void AdsManager::Start() const {
    if (_ads) _ads->Start();
}

void AdsManager::OpenBannerTopAd(int bannerID) const {
    if (_ads) _ads->OpenBannerTopAd(AdMobConfig::Instance().GetDataById(bannerID));
}

void AdsManager::CloseBannerTopAd() const {
    if (_ads) _ads->CloseBannerTopAd();
}

void AdsManager::OpenBannerBottomAd(int bannerID) const {
    if (_ads) _ads->OpenBannerBottomAd(AdMobConfig::Instance().GetDataById(bannerID));
}

void AdsManager::CloseBannerBottomAd() const {
    if (_ads) _ads->CloseBannerBottomAd();
}

void AdsManager::OpenInterstitialAd() const {
    if (_ads) _ads->OpenInterstitialAd();
}

void AdsManager::CloseInterstitialAd() const {
    if (_ads) _ads->CloseInterstitialAd();
}

void AdsManager::OpenRewardedAd() const {
    if (_ads) _ads->OpenRewardedAd();
}

// Unlike closing an interstitial, this keeps the loaded advert on a phone.
void AdsManager::HideRewardedAd() const {
    if (_ads) _ads->HideRewardedAd();
}

void AdsManager::Destroy() const {
    if (_ads) _ads->Destroy();
}

}  // namespace Loomkit
