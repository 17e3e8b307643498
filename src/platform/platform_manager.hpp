#pragma once

#include "platform/account/platform.hpp"

namespace Loomkit {

/// The game's door to the platform's game service. Off phones, and before `Init`, every call does nothing.
class PlatformManager final : public Singleton<PlatformManager> {
public:
    void Init(const std::string& metaDataName, SavedGameReader readDataCB);
    void Login() const;
    void SyncGameMetadata() const;
    void SavedGameMetadata(const std::string& savedData) const;
    void LogOut(const Handler<>& logOutCallBack) const;
    void LeaderboardReportScore(int score, const std::string& leaderboardId, const Handler<bool>& callback) const;
    void ShowLeaderboardUI() const;
    void ReportAchievement(const std::string& achievement, float progress, const Handler<bool>& callback) const;
    void ShowAchievementsUI() const;
    void UserAgreement() const;
    void PrivacyPolicy() const;

private:
    Ref<BasicPlatform> _platform;
};

}  // namespace Loomkit
