#pragma once

#include <atomic>

#include "framework/singleton.hpp"

namespace Loomkit {

/// A variant of the analytics service. No variant sends events so far, so each of them is ignored unless overridden.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() = 0;
    virtual void OpenWindow(std::string_view /*windowName*/) {}
    virtual void CloseWindow(std::string_view /*windowName*/) {}
    virtual void StartGame(std::string_view /*levelName*/) {}
    virtual void Success(int /*score*/) {}
    virtual void Failure(int /*score*/) {}
    virtual void OpenInterstitialAd() {}
    virtual void OpenBannerAd() {}
    virtual void OpenRewardedAd() {}
};

class PureAnalytics final : public IAnalytics {
public:
    void Init() override {}
};

class AbroadAnalytics final : public IAnalytics {
public:
    void Init() override;

private:
    /// Set from the dependency check's thread.
    Shared<std::atomic<bool>> _initialized = Make<std::atomic<bool>>(false);
};

}  // namespace Loomkit
