/*
 * Forwards the game's events to an analytics service that exists only on a phone. `Init` has to
 * come first, because it creates the service. `AbroadAnalytics` overrides nothing but `Init`, so
 * the events forwarded here end in the empty defaults of `IAnalytics`.
 */
#include "platform/analytics_manager.hpp"

#include "engine/services/device.hpp"

namespace Loomkit {

void AnalyticsManager::Init() {
    if (engine::Device::Instance().IsPhone()) _analytics = Make<AbroadAnalytics>();
    // No `PureAnalytics` is made off phones, so `_analytics` stays null there.
    if (_analytics) _analytics->Init();
}

void AnalyticsManager::OpenWindow(std::string_view windowName) const {
    if (_analytics) _analytics->OpenWindow(windowName);
}

void AnalyticsManager::CloseWindow(std::string_view windowName) const {
    if (_analytics) _analytics->CloseWindow(windowName);
}

void AnalyticsManager::StartGame(std::string_view levelName) const {
    if (_analytics) _analytics->StartGame(levelName);
}

void AnalyticsManager::Success(int score) const {
    if (_analytics) _analytics->Success(score);
}

void AnalyticsManager::Failure(int score) const {
    if (_analytics) _analytics->Failure(score);
}

void AnalyticsManager::OpenInterstitialAd() const {
    if (_analytics) _analytics->OpenInterstitialAd();
}

void AnalyticsManager::OpenBannerAd() const {
    if (_analytics) _analytics->OpenBannerAd();
}

void AnalyticsManager::OpenRewardedAd() const {
    if (_analytics) _analytics->OpenRewardedAd();
}

}  // namespace Loomkit
