/*
 * Stands in for adverts by logging banner rows and flagging a rewarded show as earned and closed.
 */
#include "platform/ads/pure_ads.hpp"

#include "framework/log/debug_print.hpp"
#include "platform/ads/ad_handlers.hpp"
#include "platform/ads/ad_mob_config.hpp"

namespace Loomkit {

void PureAds::OpenRewardedAd() {
    // Only flags are set, so the pump's `Add` must come first, as it resets them; its next update
    // then pays out and closes.
    Ads::Rewarded::Handler::Instance().RunReward();
    Ads::Rewarded::Handler::Instance().RunClosed();
}

void PureAds::LogBanner(const Shared<AdMobData>& row) {
    if (!row) return;
    DebugPrint::Log(fmt::format("GoogleAndroid : {} ,GoogleIOS : {} ,ByteDanceAndroid : {} ,ByteDanceIOS : {}",
                                row->GoogleAndroid, row->GoogleIOS, row->ByteDanceAndroid, row->ByteDanceIOS));
}

}  // namespace Loomkit
