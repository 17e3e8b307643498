#pragma once

#include "engine/services/sdks.hpp"
#include "platform/ads/ad_handlers.hpp"

namespace Loomkit {

/// Keeps one full-screen advert loaded, taking the unit ids in turn, and shows it as soon as it is wanted and ready.
class FullScreenAds : public engine::Object {
public:
    std::vector<std::string> AdsList;

    void Load();
    void CheckShow();
    /// Drops the advert and loads the next.
    void Close();
    void Destroy();
    std::string GetADUnitId();

protected:
    FullScreenAds(engine::AdvertKind kind, std::string testUnitId, Ads::ShowPump& pump);

    void Want();
    void OnFailed();
    virtual void Subscribe(engine::Advert::Events& events);

    /// A show is wanted.
    bool _realy = false;

private:
    void OnClosed();

    engine::AdvertKind kind_;
    std::string testUnitId_;
    Ref<Ads::ShowPump> pump_;
    Shared<engine::Advert> advert_;
    size_t _index = 0;
};

class InterstitialAds final : public FullScreenAds {
public:
    InterstitialAds();

    void Open() { Want(); }
};

class RewardedAds final : public FullScreenAds {
public:
    RewardedAds();

    void Show() { Want(); }
    /// Withdraws the request; an advert that loads later stays ready for the next.
    void Hide() { _realy = false; }

private:
    void Subscribe(engine::Advert::Events& events) override;
};

}  // namespace Loomkit
