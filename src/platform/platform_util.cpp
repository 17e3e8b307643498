/*
 * Moves the player's record between the user database and the platform's saved game.
 * Initialisation leads to `Login`, a successful login to `SyncGameMetadata`, and the data read
 * then goes to `OnReadDataHandler`, which overwrites the local record and announces it.
 */
#include "platform/platform_util.hpp"

#include "framework/store/db_user_manager.hpp"
#include "framework/utils/byte_buffer.hpp"
#include "platform/account/platform_handlers.hpp"
#include "platform/platform_manager.hpp"

namespace Tolvane {

void PlatformUtil::LoginAndSyncGameData() {
    PlatformManager& platform = PlatformManager::Instance();
    // Set before `Init`, so that no report finds the handlers missing.
    Platform::Handler::SetCallback({&platform, &PlatformManager::Login}, {&Instance(), &PlatformUtil::OnLogin});
    platform.Init(UserMetadata, &OnReadDataHandler);
}

void PlatformUtil::SaveMetaData() {
    if (!Instance()._isReady) return;
    const DBUser& user = DBUserManager::Instance().DataBase();
    ByteBuffer record;
    // Read back in this order: 250 coins with the flag set are stored as 250, then 1.
    record.WriteInt(user.CoinNum);
    record.WriteInt(user.ReservedFlag ? 1 : 0);
    PlatformManager::Instance().SavedGameMetadata(record.ToBytes());
}

void PlatformUtil::OnReadDataHandler(const std::string& data) {
    // Two integers of 4 bytes need 8; further bytes are ignored.
    if (data.size() < 2 * sizeof(int32_t)) return;
    DBUser& user = DBUserManager::Instance().DataBase();
    ByteBuffer record(data);
    user.CoinNum = record.ReadInt();
    user.ReservedFlag = record.ReadInt() == 1;
    Platform::SyncMetadata::Handler::Run();
}

void PlatformUtil::OnLogin(bool isLogined) {
    if (!isLogined) return;
    _isReady = true;
    PlatformManager::Instance().SyncGameMetadata();
}

}  // namespace Tolvane
