#pragma once

#include "platform/ads/ads.hpp"
#include "platform/ads/banner_ads.hpp"
#include "platform/ads/full_screen_ads.hpp"

namespace Loomkit {

/// Adverts on a phone. Until the SDK has initialised, every operation does nothing.
class AbroadAds final : public IAds {
public:
    void Init(Handler<> initializeCallback) override;
    /// Takes the unit ids from the table and preloads the full-screen adverts.
    void Start() override;
    void OpenBannerTopAd(const Shared<AdMobData>& row) override;
    void CloseBannerTopAd() override;
    void OpenBannerBottomAd(const Shared<AdMobData>& row) override;
    void CloseBannerBottomAd() override;
    void OpenInterstitialAd() override;
    void CloseInterstitialAd() override;
    void OpenRewardedAd() override;
    void HideRewardedAd() override;
    void Destroy() override;

private:
    Shared<BaseBannerAds> _bannerTopAds;
    Shared<BaseBannerAds> _bannerBottomAds;
    Shared<InterstitialAds> _interstitialAds;
    Shared<RewardedAds> _rewardedAds;
};

}  // namespace Loomkit
