#pragma once

#include "framework/store/data_base_loader.hpp"

namespace Loomkit {

/// What the device remembers of its user outside the game's own save.
struct DBUser {
    int CoinNum = 0;
    bool ReservedFlag = false;
    /// Fights started from the dungeon window.
    int PlayTimes = 0;
    /// Rewarded adverts watched and not yet spent as friendship points.
    int PlayADTimes = 0;

    void Describe(auto& field) {
        field(1, "CoinNum", CoinNum);
        field(2, "ReservedFlag", ReservedFlag);
        field(3, "PlayTimes", PlayTimes);
        field(4, "PlayADTimes", PlayADTimes);
    }
};

/// Holds the user record. Whoever changes it calls `SaveDataBase`.
class DBUserManager final : public Singleton<DBUserManager>, public DataBaseLoader<DBUser> {
public:
    DBUserManager() { LoadData(); }

    DBUser& DataBase() const { return *dataBase; }
    void LoadData() { LoadOrMake(_filename); }

    /// In the data folder, beside the local server's tables.
    static constexpr const char* _filename = "a.db";
};

}  // namespace Loomkit
