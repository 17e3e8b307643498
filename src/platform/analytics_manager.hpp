#pragma once

#include "platform/analytics/analytics.hpp"

namespace Loomkit {

/// The game's door to analytics. Off phones, and before `Init`, every call does nothing.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    void Init();
    void OpenWindow(std::string_view windowName) const;
    void CloseWindow(std::string_view windowName) const;
    void StartGame(std::string_view levelName) const;
    void Success(int score) const;
    void Failure(int score) const;
    void OpenInterstitialAd() const;
    void OpenBannerAd() const;
    void OpenRewardedAd() const;

private:
    Shared<IAnalytics> _analytics;
};

}  // namespace Loomkit
