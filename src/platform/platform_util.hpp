#pragma once

#include "framework/singleton.hpp"

namespace Tolvane {

/// Signs the player in at start-up and, once signed in, copies the user record to and from the platform's saved game.
class PlatformUtil final : public Singleton<PlatformUtil> {
public:
    static constexpr const char* UserMetadata = "XXXXData";
    static constexpr const char* leaderboard_high_scores = "";

    static void LoginAndSyncGameData();
    /// Does nothing until a sign-in has succeeded.
    static void SaveMetaData();
    /// A record that cannot be read is ignored.
    static void OnReadDataHandler(const std::string& data);
    /// The game has no leaderboard.
    static void LeaderboardReportScore(int /*score*/) {}

private:
    void OnLogin(bool isLogined);

    bool _isReady = false;
};

}  // namespace Tolvane
