#pragma once

#include "engine/services/sdks.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// A banner at one edge of the screen. It shows once it has loaded, and goes away when tapped.
class BaseBannerAds : public engine::Object {
public:
    /// Used when no other unit id is asked for.
    std::string ADUnitId;

    void Open(std::string bannerID);
    void Close();
    void Destroy() { Close(); }
    const std::string& GetADUnitId() const { return _bannerID.empty() ? ADUnitId : _bannerID; }

    virtual void Load() = 0;

protected:
    void LoadAt(engine::AdvertKind edge);

private:
    Shared<engine::Advert> _bannerView;
    std::string _bannerID;
};

class BannerTopAds final : public BaseBannerAds {
public:
    void Load() override { LoadAt(engine::AdvertKind::TopBanner); }
};

class BannerBottomAds final : public BaseBannerAds {
public:
    void Load() override { LoadAt(engine::AdvertKind::BottomBanner); }
};

}  // namespace Loomkit
