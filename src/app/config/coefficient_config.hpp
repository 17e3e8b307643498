#pragma once

#include "framework/singleton.hpp"

namespace Tolvane {

/// The shell's coefficients, loaded at first use. All are 0 when their table is missing.
struct CoefficientConfig final : Singleton<CoefficientConfig> {
    CoefficientConfig();

    int Gold = 0;
    int ReviveGold = 0;
    /// The number of fights from which an advert comes before each.
    int InterstitialAd = 0;
    /// The number of fights at which the store's review is asked for.
    int ReviewTimes = 0;
};

}  // namespace Tolvane
