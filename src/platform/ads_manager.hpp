#pragma once

#include "platform/ads/ads.hpp"

namespace Loomkit {

/// The game's door to adverts. Before `Init` every call does nothing.
class AdsManager final : public Singleton<AdsManager> {
public:
    /// Picks the variant. Only a phone's ever calls back.
    void Init(Handler<> initializeCallback);
    void Start() const;
    /// A banner id is a row of the ads table.
    void OpenBannerTopAd(int bannerID) const;
    void CloseBannerTopAd() const;
    void OpenBannerBottomAd(int bannerID) const;
    void CloseBannerBottomAd() const;
    /// The outcome of a full-screen advert comes through its pump in ads/ad_handlers.hpp.
    void OpenInterstitialAd() const;
    void CloseInterstitialAd() const;
    void OpenRewardedAd() const;
    void HideRewardedAd() const;
    void Destroy() const;

private:
    Shared<IAds> _ads;
};

}  // namespace Loomkit
