/*
 * Replaces the banner at an edge on each open, so an object holds at most one view.
 */
#include "platform/ads/banner_ads.hpp"

namespace Loomkit {

void BaseBannerAds::Open(std::string bannerID) {
    // Stored even when empty, so that the default id applies again.
    _bannerID = std::move(bannerID);
    Load();
}

void BaseBannerAds::Close() {
    if (_bannerView) _bannerView->Destroy();
    _bannerView = nullptr;
}

void BaseBannerAds::LoadAt(engine::AdvertKind edge) {
    Close();
    _bannerView = engine::Sdks::Instance().adverts->Create(edge, GetADUnitId());
    _bannerView->events.loaded = {_bannerView.Get(), &engine::Advert::Show};
    _bannerView->events.opening = _bannerView->events.closed = {this, &BaseBannerAds::Close};
    _bannerView->Load();
}

}  // namespace Loomkit
