/*
 * Hands the game's sign-in, saved-game, score and achievement calls to a platform object that
 * `Init` creates on a phone. Elsewhere the pointer stays null and calls end here. Nothing is
 * queued, so a call made before `Init` is lost rather than repeated later.
 */
#include "platform/platform_manager.hpp"

#include "engine/services/device.hpp"
#include "platform/service_node.hpp"

namespace Loomkit {

void PlatformManager::Init(const std::string& metaDataName, SavedGameReader readDataCB) {
    if (engine::Device::Instance().IsPhone()) _platform = AddServiceNode<AbroadPlatform>("PlatformObject");
    // Off phones `readDataCB` is dropped, and no saved game is read through it.
    if (_platform) _platform->Init(metaDataName, std::move(readDataCB));
}

void PlatformManager::Login() const {
    if (_platform) _platform->Login();
}

void PlatformManager::SyncGameMetadata() const {
    if (_platform) _platform->SyncGameMetadata();
}

void PlatformManager::SavedGameMetadata(const std::string& savedData) const {
    if (_platform) _platform->SavedGameMetadata(savedData);
}

void PlatformManager::LogOut(const Handler<>& logOutCallBack) const {
    // Without a platform the callback does not run, so a caller must not wait for it.
    if (_platform) _platform->LogOut(logOutCallBack);
}

void PlatformManager::LeaderboardReportScore(int score, const std::string& leaderboardId,
                                             const Handler<bool>& callback) const {
    // As with `LogOut`, `callback` gets no result, not even false, when there is no platform.
    if (_platform) _platform->LeaderboardReportScore(score, leaderboardId, callback);
}

void PlatformManager::ShowLeaderboardUI() const {
    if (_platform) _platform->ShowLeaderboardUI();
}

void PlatformManager::ReportAchievement(const std::string& achievement, float progress,
                                        const Handler<bool>& callback) const {
    if (_platform) _platform->ReportAchievement(achievement, progress, callback);
}

void PlatformManager::ShowAchievementsUI() const {
    if (_platform) _platform->ShowAchievementsUI();
}

void PlatformManager::UserAgreement() const {
    if (_platform) _platform->UserAgreement();
}

void PlatformManager::PrivacyPolicy() const {
    if (_platform) _platform->PrivacyPolicy();
}

}  // namespace Loomkit
