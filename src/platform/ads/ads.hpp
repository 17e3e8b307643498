#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

struct AdMobData;

/// A variant of the advertising service. A banner's row may be none.
class IAds : public engine::Object {
public:
    virtual void Init(Handler<> initializeCallback) = 0;
    virtual void Start() = 0;
    virtual void OpenBannerTopAd(const Shared<AdMobData>& row) = 0;
    virtual void CloseBannerTopAd() = 0;
    virtual void OpenBannerBottomAd(const Shared<AdMobData>& row) = 0;
    virtual void CloseBannerBottomAd() = 0;
    virtual void OpenInterstitialAd() = 0;
    virtual void CloseInterstitialAd() = 0;
    virtual void OpenRewardedAd() = 0;
    virtual void HideRewardedAd() = 0;
    virtual void Destroy() = 0;
};

}  // namespace Loomkit
