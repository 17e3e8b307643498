#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/single.hpp"
#include "engine/io/file_error.hpp"
#include "framework/log/player_notices.hpp"
#include "localserver/tables/m_data.hpp"
#include "localserver/tables/table_file.hpp"

namespace nightreap::localserver {

class SaveWriter;

/// The local account, which the first command of a new player writes before there is a survivor.
inline constexpr std::string_view ACCOUNT_TABLE = "nr_user";

/// The player's tables: those in the folder are read from their files when the store opens, a new one at its first use,
/// and then each lives here. Its end waits for the writer, and says on standard error when the last texts could still
/// not be written.
class TableStore final : public engine::Object, public engine::Single<TableStore> {
public:
    TableStore();
    ~TableStore();

    /// Whether a store has ended with texts that it could not write since this was last asked.
    static bool TakeUnsavedAtQuit();
    /// The file that kept a table from being read since this was last asked. The player was told, and the game closes.
    static std::optional<engine::FileError> TakeUnreadable();

    /// A file that is damaged or cannot be read throws, naming its path. Such a table is never cached, and so never
    /// overwritten. One that cannot be read is told in a box that closes the game, since nothing can be played
    /// without it.
    MData& StaticM(std::string_view name);
    /// Reads a table from its file, past the cache.
    MData M_DB(std::string_view name);
    /// Drops every table read, so that what the last command changed is never saved. The next command reads each as
    /// it was last handed to the writer, which a pass on a full disk may not have written yet, or else from its file.
    void Forget();
    /// The failure of a table whose file is sound but holds what the game cannot use: it is told as damaged.
    engine::DamagedFile Unusable(std::string_view name, std::string_view why) const;
    MData LoadData(std::string_view name, bool isEncrypt);

    /// A table stays registered for good, so a later change to it is saved whether or not anyone registers it again.
    void Register(const std::string& name) { saveDataList_.insert(name); }
    /// Takes the texts of all registered tables as they stand, for the writer to save together.
    void StartSavePass();
    /// Writes one table and waits for it.
    void SaveData(const MData& hashtable, const std::string& name);
    void WaitForSaves();

private:
    /// Makes the tables ready for a read, unless that is done.
    void Open();
    /// Finds the folder and the key and starts the writer.
    void Start();
    /// Reads every table in the folder when the store opens, so that one that cannot be read is told at the start
    /// and not first when play reaches it, as in a fight.
    void ReadEveryTable();
    /// Sets aside the tables of a survivor whose player.db is gone or holds no player, or tells in a box that closes
    /// the game what moved before the move failed; then names each folder set aside whose box is still unread.
    void SetAsideLostSurvivor();
    /// A table that a save with a player had and whose file is gone: `table_sys` lists every table ever written.
    std::optional<engine::FileError> LostTable() const;
    void TellUnreadable(const engine::FileError& error);
    /// The first failure that keeps the tables from being opened or read, told in its box.
    void TellClosing(const engine::FileError& error, Loomkit::PlayerNotice notice);
    bool IsEncrypted(std::string_view name);
    void Submit(std::map<std::string, std::string> texts);
    /// Each frame: has the player told of a pass that failed, once until a pass succeeds again.
    void TellFailure();

    std::string dataPath_;
    std::string encryptKey_;
    std::map<std::string, MData, std::less<>> dbCacheDic_;
    /// The last text of each table handed to the writer: what every command that went through left.
    std::map<std::string, std::string, std::less<>> handedOver_;
    std::set<std::string> saveDataList_;
    std::unique_ptr<SaveWriter> writer_;
    bool isUnreadableTold_ = false;
    bool isEveryTableRead_ = false;
    /// Keeps every table from being read, so that nothing is written over the rest of such a save.
    std::optional<engine::FileError> lost_;
    std::optional<engine::FileError> openFailure_;
};

inline MData& M(std::string_view name) { return TableStore::Instance().StaticM(name); }

/// Issues the next row id of a table, counting from 1.
int GetAutoId(std::string_view name);

}  // namespace nightreap::localserver
