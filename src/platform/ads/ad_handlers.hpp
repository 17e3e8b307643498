#pragma once

#include "framework/singleton.hpp"

namespace Loomkit::Ads {

/// Serves one show of a full-screen advert. The SDK's events only set its flags; once a frame it turns them into the
/// caller's callbacks, until the advert has failed or closed.
class ShowPump : public engine::Object {
public:
    void RunAdOpened() { _isAdOpened = true; }
    void RunAdFailed() { _isAdFailed = true; }
    void RunClosed() { _isAdClosed = true; }

    virtual void OnUpdateHandler() = 0;
    virtual void Clean();

protected:
    /// Replaces any pending show.
    void Begin(Handler<> onAdFailed, Handler<> onAdClosed);
    /// A show that has not opened in time counts as failed. `withdraw` runs before the caller hears of a failure.
    void CheckFailure(float timeOut, void (*withdraw)());
    void CheckClosed();

    bool _isAdOpened = false;
    bool _isAdFailed = false;

private:
    float _startTime = 0;
    bool _isAdClosed = false;
    Handler<> _onAdFailed;
    Handler<> _onAdClosed;
};

namespace Interstitial {

class Handler final : public ShowPump, public engine::Single<Handler> {
public:
    static constexpr float TimeOut = 5;

    void Add(engine::Handler<> onAdFailed, engine::Handler<> onAdClosed) { Begin(onAdFailed, onAdClosed); }
    void OnUpdateHandler() override;
};

}  // namespace Interstitial

namespace Rewarded {

class Handler final : public ShowPump, public engine::Single<Handler> {
public:
    /// Seconds that the advert has to open.
    float TimeOut = 10;

    /// `onAdOpen` runs in every frame while the advert is open.
    void Add(engine::Handler<> onAdOpen, engine::Handler<> onAdFailed, engine::Handler<> onReward,
             engine::Handler<> onAdClosed);
    void RunReward() { _isReward = true; }
    void OnUpdateHandler() override;
    void Clean() override;

private:
    bool _isReward = false;
    engine::Handler<> _onAdOpen;
    engine::Handler<> _onReward;
};

}  // namespace Rewarded
}  // namespace Loomkit::Ads
