/*
 * Copies the coefficients out of their table once, when the object is made; without a table the
 * constructor leaves early and the members keep their initial values.
 */
#include "app/config/coefficient_config.hpp"

#include "framework/config/config_loader.hpp"

namespace Tolvane {

CoefficientConfig::CoefficientConfig() {
    const engine::Json table = ConfigLoader<>::LoadConfig("coefficient");
    if (table.IsNull()) return;
    Gold = table["Gold"].ToInt();
    ReviveGold = table["ReviveGold"].ToInt();
    InterstitialAd = table["InterstitialAd"].ToInt();
    ReviewTimes = table["ReviewTimes"].ToInt();
}

}  // namespace Tolvane
