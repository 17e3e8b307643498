#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "hud/core/habits/paying.hpp"

namespace Tolvane {

/// The windows' way to a full-screen advert.
class AdsUtil final : public engine::Object, public engine::Single<AdsUtil> {
public:
    /// The reward was earned; no advert could be shown; it was closed, or there is none.
    enum class AdsEnum { Success, Fail, Finish };
    using CallBack = engine::Handler<AdsEnum>;

    /// A watched advert reports `Success` and then `Finish`, on later frames, and counts as a point of friendship. It
    /// is opened by a paying tap: until it is over, paying taps are held, and what `Success` sends is that tap's own.
    static void OpenRewardedAd(CallBack callBack);
    /// The game shows none, so this reports `Finish` at once.
    static void OpenInterstitialAd(const CallBack& callBack) { callBack(AdsEnum::Finish); }

private:
    void OnFailed();
    void OnReward();
    void OnClosed();

    CallBack _rewardedCB;
    nightreap::LaterPaying _watching;
};

}  // namespace Tolvane

namespace nightreap {
using Tolvane::AdsUtil;
}
