#pragma once

#include "framework/config/config_loader.hpp"

namespace Loomkit {

/// One ad unit, with its id on each network and phone.
struct AdMobData {
    static constexpr int kBanner = 1, kInterstitial = 2, kRewarded = 3;

    int Id = 0;
    int Group = 0;
    /// The first is the one in use, on both kinds of phone.
    std::string GoogleAndroid, GoogleIOS, ByteDanceAndroid, ByteDanceIOS;

    static AdMobData FromJson(const engine::Json& row) {
        return {.Id = row["Id"].ToInt(),
                .Group = row["Group"].ToInt(),
                .GoogleAndroid = row["GoogleAndroid"].ToText(),
                .GoogleIOS = row["GoogleIOS"].ToText(),
                .ByteDanceAndroid = row["ByteDanceAndroid"].ToText(),
                .ByteDanceIOS = row["ByteDanceIOS"].ToText()};
    }
};

struct AdMobConfig final : Singleton<AdMobConfig>, RowTable<AdMobData> {
    AdMobConfig() : RowTable("admob") {}
};

}  // namespace Loomkit
