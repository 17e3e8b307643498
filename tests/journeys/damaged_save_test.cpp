#include <gmock/gmock.h>

#include "engine/data/proto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "framework/store/db_user_manager.hpp"
#include "support/full_disk.hpp"
#include "support/journey.hpp"

namespace {

/// A save that has been played, and then one of its files is damaged from outside.
class DamagedSave : public support::Journey {
protected:
    static std::string SavePath(const std::string& file) { return engine::PersistentDataPath() + "/DB/" + file; }

    void PlayOnce() {
        support::StageSave({.level = 5, .gold = 1234});
        GoHome();
        Visit("shubao01");
        Quit();
    }

    /// After a first game, the device's record holds bytes that decode as no record.
    void DamageTheDeviceRecord() {
        PlayOnce();
        engine::WriteFile(SavePath("a.db"), kDamaged);
        ExpectError(SavePath("a.db"));
    }

    static constexpr std::string_view kDamaged = "\x18\xff";

    /// Closes the box that names the device's record.
    void AwaitTheBox(std::string_view says, std::string_view shot) {
        Await("AlertWin");
        EXPECT_THAT(Text("AlertWin/Messsage"),
                    testing::AllOf(testing::HasSubstr(SavePath("a.db")), testing::HasSubstr(says)));
        Wait(1);
        Snap(shot);
        Tap("AlertWin/OkBtn");
        AwaitGone("AlertWin");
    }

    /// Every table's file, by name.
    static std::map<std::string, std::string> Tables() {
        std::map<std::string, std::string> tables;
        for (const std::string& file : engine::ListFiles(SavePath(""))) {
            if (file.ends_with(".db") && file != "a.db") tables[file] = engine::ReadFile(SavePath(file));
        }
        return tables;
    }
};

TEST_F(DamagedSave, AnEmptyPlayerTableIsNamedAndLeftAsItIsAndNoNewRoleIsOffered) {
    PlayOnce();
    for (const std::string empty : {"", "\xEF\xBB\xBF\r\n"}) {
        engine::WriteFile(SavePath("player.db"), empty);
        const auto before = Tables();
        Start();
        Await("StartWindow");
        Wait(1);
        Tap("satrtGameBtn");
        Wait(5);
        Snap("empty-player");
        EXPECT_FALSE(IsShown("CreateRoleWindow") || IsShown("MainInfoWindow"));
        Quit();
        EXPECT_TRUE(support::TakeError(SavePath("player.db")));
        EXPECT_EQ(Tables(), before);
    }
}

TEST_F(DamagedSave, ADamagedDeviceRecordIsKeptBesideTheFreshOne) {
    DamageTheDeviceRecord();
    GoHome();
    Quit();
    EXPECT_EQ(engine::ReadFile(SavePath("a.db.damaged")), kDamaged);
    EXPECT_NO_THROW(engine::proto::Decode<Loomkit::DBUser>(engine::ReadFile(SavePath("a.db")), "a.db"));
}

TEST_F(DamagedSave, ADeviceRecordThatCannotBeReadIsNamedOnScreenAndLeftAsItIs) {
    PlayOnce();
    engine::DeleteFile(SavePath("a.db"));
    engine::WriteFile(SavePath("a.db/mine"), "kept");
    ExpectError(SavePath("a.db"));
    Start();
    Await("StartWindow");
    Tap("StartWindow/satrtGameBtn");
    AwaitTheBox("could not be read (Is a directory)", "unreadable-record");
    Await("MainInfoWindow");
    Quit();
    EXPECT_EQ(engine::ReadFile(SavePath("a.db/mine")), "kept");
    EXPECT_FALSE(engine::FolderExists(SavePath("a.db.damaged")));
}

TEST_F(DamagedSave, ADamagedDeviceRecordThatCannotBeMovedAsideIsNamedOnScreenAndLeftAsItIs) {
    DamageTheDeviceRecord();
    Start();
    Await("StartWindow");
    {
        // Moving it aside is the first change to a file that loading it makes.
        const support::FullDisk fullDisk(engine::FileFault::Lasting::Once);
        Loomkit::DBUserManager::Instance();
    }
    AwaitTheBox("could not be moved aside", "record-not-set-aside");
    Tap("StartWindow/satrtGameBtn");
    Await("MainInfoWindow");
    Quit();
    EXPECT_EQ(engine::ReadFile(SavePath("a.db")), kDamaged);
}

}  // namespace
