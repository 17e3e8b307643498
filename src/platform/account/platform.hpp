#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace engine {
class Texture;
}

namespace Loomkit {

using SavedGameReader = Handler<const std::string&>;

/// A variant of the platform's game service: sign-in, saved game, leaderboards, achievements and the legal pages.
/// What a variant does not override, it does not offer.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual void Init(const std::string& /*metaDataName*/, SavedGameReader /*readDataCB*/) {}
    virtual void Login() {}
    virtual void SyncGameMetadata() {}
    virtual void SavedGameMetadata(const std::string& /*savedData*/) {}
    virtual void LogOut(Handler<> /*logOutCallBack*/) {}
    virtual void LeaderboardReportScore(int /*score*/, const std::string& /*leaderboardId*/,
                                        Handler<bool> /*callback*/) {}
    virtual void ShowLeaderboardUI() {}
    virtual void ReportAchievement(const std::string& /*achievement*/, float /*progress*/, Handler<bool> /*callback*/) {
    }
    virtual void ShowAchievementsUI() {}
    virtual void UserAgreement() {}
    virtual void PrivacyPolicy() {}
};

class BasicPlatform : public engine::Component, public IPlatform {};

class PurePlatform final : public BasicPlatform {};

/// The phone's variant. It opens the legal pages and reports that it is initialised, but never signs anyone in.
class AbroadPlatform final : public BasicPlatform {
public:
    void Init(const std::string& metaDataName, SavedGameReader readDataCB) override;
    void UserAgreement() override;
    void PrivacyPolicy() override;

private:
    std::string _metaDataName;
    engine::DateTime _baseTime;
    Shared<engine::Texture> _savedImage;
    SavedGameReader _readDataCB;
};

}  // namespace Loomkit
