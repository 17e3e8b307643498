#pragma once

#include "platform/ads/ads.hpp"

namespace Loomkit {

/// Adverts where there are none: a banner is only logged, and a rewarded advert pays out at once.
class PureAds final : public IAds {
public:
    void Init(Handler<>) override {}
    void Start() override {}
    void OpenBannerTopAd(const Shared<AdMobData>& row) override { LogBanner(row); }
    void CloseBannerTopAd() override {}
    void OpenBannerBottomAd(const Shared<AdMobData>& row) override { LogBanner(row); }
    void CloseBannerBottomAd() override {}
    void OpenInterstitialAd() override {}
    void CloseInterstitialAd() override {}
    void OpenRewardedAd() override;
    void HideRewardedAd() override {}
    void Destroy() override {}

private:
    static void LogBanner(const Shared<AdMobData>& row);
};

}  // namespace Loomkit
