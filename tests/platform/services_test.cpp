#include <gmock/gmock.h>

#include "engine/services/stand_ins.hpp"
#include "platform/ads/ad_handlers.hpp"
#include "platform/ads_manager.hpp"
#include "platform/analytics/service_dependency_util.hpp"
#include "platform/review_manager.hpp"
#include "platform/share_manager.hpp"
#include "support/engine_test.hpp"
#include "support/start_up.hpp"

namespace Loomkit {
namespace {

using namespace engine;
using Loading = StandInAdverts::Loading;
using Viewing = StandInAdverts::Viewing;

struct Services : testing::Test {
    Services() {
        Sdks& sdks = Sdks::Instance();
        sdks.adverts = adverts;
        sdks.reporting = reporting;
        sdks.review = review;
        sdks.social = social;
    }

    /// What the caller of a rewarded advert hears.
    static std::string WatchAdvert() {
        std::string heard;
        // The callbacks append in the order they come, so "reward,closed" proves that the reward
        // was paid before the closing, and a missing "reward," that none was paid.
        Ads::Rewarded::Handler::Instance().Add(
            nullptr, [&] { heard += "failed"; }, [&] { heard += "reward,"; }, [&] { heard += "closed"; });
        AdsManager::Instance().OpenRewardedAd();
        // The run has to outlast the manager's wait for an advert that never loads, or the
        // "failed" cases would hear nothing.
        Loop::RunFor(12);
        return heard;
    }

    Shared<StandInAdverts> adverts = Make<StandInAdverts>();
    Shared<StandInReporting> reporting = Make<StandInReporting>();
    Shared<StandInReview> review = Make<StandInReview>();
    Shared<StandInSocial> social = Make<StandInSocial>();
};

TEST_F(Services, ADesktopPaysTheRewardAndTalksToNoSdk) {
    support::StartUp();
    ReviewManager::Instance().Show();
    ShareManager::Instance().Share("", [] { FAIL(); });
    EXPECT_EQ(WatchAdvert(), "reward,closed");
    EXPECT_TRUE(adverts->created.empty() && social->sharedLinks.empty() && !review->requests &&
                !reporting->isAppStarted);
}

TEST_F(Services, APhonePaysOnlyForAnAdvertWatchedToTheEnd) {
    support::StartUp(RuntimePlatform::Android);
    EXPECT_EQ(WatchAdvert(), "reward,closed");
    adverts->viewing = Viewing::ClosedEarly;
    EXPECT_EQ(WatchAdvert(), "closed");

    adverts->viewing = Viewing::FailsToShow;
    adverts->loading = Loading::NeverEnds;
    EXPECT_EQ(WatchAdvert(), "failed");
    EXPECT_EQ(WatchAdvert(), "failed");

    // The caller has given up, so the advert must not burst in when it loads after all.
    adverts->created.back().advert->events.loaded();
    EXPECT_FALSE(adverts->created.back().wasShown);
}

TEST_F(Services, AnInterstitialClosesOnAPhoneAndTimesOutOnADesktop) {
    for (const auto& [platform, expected] :
         {std::pair{RuntimePlatform::Android, "closed"}, {RuntimePlatform::Desktop, "failed"}}) {
        support::StartUp(platform);
        std::string heard;
        Ads::Interstitial::Handler::Instance().Add([&] { heard += "failed"; }, [&] { heard += "closed"; });
        AdsManager::Instance().OpenInterstitialAd();
        Loop::RunFor(12);
        EXPECT_EQ(heard, expected);
        support::RestartEngine();
    }
}

TEST_F(Services, ABannerShowsItsRowsUnitUntilItIsTapped) {
    support::StartUp(RuntimePlatform::IPhone);
    AdsManager::Instance().OpenBannerTopAd(1003);
    Loop::RunFor(0.2f);
    // Held by reference, so that the destruction which the tap causes shows in the same record
    // below.
    const StandInAdverts::Record& banner = adverts->created.back();
    // `FieldsAre` matches by position and must cover each field of the record, so a field added to
    // `Record` needs a matcher here too.
    EXPECT_THAT(banner, testing::FieldsAre(AdvertKind::TopBanner, "android/shop", testing::_, true, false));
    banner.advert->events.opening();
    EXPECT_TRUE(banner.wasDestroyed);
}

TEST_F(Services, OnlyACompletedShareCallsBackAndTheReviewIsAskedOnce) {
    support::StartUp(RuntimePlatform::Android);
    int shares = 0;
    // The rounds give a cancelled share, a failed one and a completed one, so `shares` goes 0, 0,
    // 1, while `Show` is called three times for a single launch.
    for (const ShareResult& result : {ShareResult{.cancelled = true}, {.error = "offline"}, {}}) {
        social->result = result;
        ShareManager::Instance().Share("", [&] { ++shares; });
        ReviewManager::Instance().Show();
        Loop::RunFor(1);
    }
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(review->launches, 1);
}

TEST_F(Services, NoStartCallbackIsLostWhileTheDependencyCheckEnds) {
    std::atomic<int> started = 0;
    int asked = 0;
    for (int frame = 0; frame < 5; ++frame) {
        // Five frames of 2000 requests make 10000, and the last 2000 have just one frame left in
        // which to be answered.
        for (int i = 0; i < 2000; ++i, ++asked) ServiceDependencyUtil::CheckAndFixDependenciesAsync([&] { ++started; });
        Loop::RunFrame(0.02f);
    }
    EXPECT_EQ(started, asked);
}

}  // namespace
}  // namespace Loomkit
