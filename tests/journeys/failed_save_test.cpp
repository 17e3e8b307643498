#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "framework/store/data_base_loader.hpp"
#include "journeys/progress_journey.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/full_disk.hpp"

namespace nightreap {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// The disk fills up while the player is at home.
class FailedSave : public ProgressJourney {
protected:
    void SetUp() override {
        support::StageSave({.level = 5, .gold = 0, .cash = 0, .mailAwards = {"2|100"}});
        ExpectError("could not be saved");
    }

    /// Or, by its error number, makes every folder refuse what is written in it.
    void FillTheDisk(int errorNumber = ENOSPC) {
        errorNumber_ = errorNumber;
        fullDisk_.emplace(engine::FileFault::Lasting::FromThenOn, errorNumber);
    }

    void FreeTheDisk() { fullDisk_.reset(); }

    void OpenTheMail() {
        Tap("HomeInfoWindow/btnMail");
        Wait(1);
        Tap("btnRongYu");
    }

    /// A failed test leaves room for its shot.
    void TearDown() override {
        FreeTheDisk();
        ProgressJourney::TearDown();
    }

    /// The box that says so, which names a table's file.
    void AwaitTheBox(std::string_view shot) {
        const std::string table = "/DB/[A-Za-z_]+\\.db could not be written";
        EXPECT_THAT(ReadTheBoxes(table, shot),
                    AllOf(testing::ContainsRegex(engine::PersistentDataPath() + table), HasSubstr("the disk is full"),
                          HasSubstr("not kept yet"), HasSubstr("Free some space")));
    }

    /// Reads the boxes as they come, the settings' and the device record's too, and takes a shot of the one whose
    /// text matches `pattern`. Answers with its text.
    std::string ReadTheBoxes(const std::string& pattern, std::string_view shot) {
        Await("AlertWin");
        Wait(1);
        std::string found;
        for (int box = 0; box < 4 && IsShown("AlertWin"); ++box) {
            const std::string text = Text("AlertWin/Messsage");
            if (found.empty() && testing::Matches(testing::ContainsRegex(pattern))(text)) {
                found = text;
                EXPECT_FALSE(engine::Loop::IsQuitRequested()) << "the game closed before the player could read why";
                // The shot needs room of its own. No save is made meanwhile.
                FreeTheDisk();
                Snap(shot);
                FillTheDisk(errorNumber_);
            }
            Tap("AlertWin/OkBtn");
            Wait(1);
        }
        EXPECT_FALSE(IsShown("AlertWin"));
        return found;
    }

    /// The save passes that the writer could not finish.
    int failedPasses_ = 0;

private:
    std::optional<support::FullDisk> fullDisk_;
    int errorNumber_ = ENOSPC;
    const engine::LogListener passCounter_{[this](engine::LogLevel, std::string_view, std::string_view message) {
        failedPasses_ += message.starts_with("The game could not be saved:");
    }};
};

TEST_F(FailedSave, ARewardTakenOnAFullDiskIsSaidToBeUnsavedAndIsKeptOnceThereIsRoom) {
    GoHome();
    FillTheDisk();
    Tap("HomeInfoWindow/btnDialyCheck");
    Tap("btncheckIn");
    AwaitTheBox("check-in");
    Dismiss("GetGoodsWin");
    const int gold = Player().gold;
    EXPECT_GT(gold, 0);
    Tap("DialyCheckWindow/closeBtn");

    // The mail's list is asked for on the full disk too, and its award taken there: a run of failed passes is said
    // once.
    OpenTheMail();
    Wait(2);
    EXPECT_FALSE(IsShown("AlertWin"));
    Tap("MailWindow/btnGetAllGoods");
    localserver::TableStore::Instance().WaitForSaves();
    Wait(2);
    EXPECT_GE(failedPasses_, 2);
    EXPECT_FALSE(IsShown("AlertWin")) << Text("AlertWin/Messsage");
    Dismiss("GetGoodsWin");

    FreeTheDisk();
    Quit();
    GoHome();
    EXPECT_EQ(Player().gold, gold);
    EXPECT_EQ(Player().cash, 100);
}

TEST_F(FailedSave, QuittingWhileTheDiskIsStillFullSaysOnStandardErrorWhatIsLost) {
    GoHome();
    FillTheDisk();
    OpenTheMail();
    Tap("MailWindow/btnGetAllGoods");
    AwaitTheBox("mail");
    Dismiss("GetGoodsWin");
    ExpectError("Save DB <");
    Quit();
    EXPECT_TRUE(
        support::TakeError("could not be saved before it closed, so what was done since the last save is lost"));
    EXPECT_TRUE(localserver::TableStore::TakeUnsavedAtQuit());
    // With no box to say it in, the exit code tells that the device record was not written either.
    const std::optional<Loomkit::FailedSave> record = Loomkit::DataBaseFile::TakeFailedSave();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, engine::PersistentDataPath() + "/DB/a.db");
    FreeTheDisk();
    GoHome();
    EXPECT_EQ(Player().cash, 0);
}

TEST_F(FailedSave, ADeviceRecordNotWrittenIsSaidAndTheGameClosesOnceTheBoxIsRead) {
    GoHome();
    FillTheDisk();
    ExpectError("Save DB <" + engine::PersistentDataPath() + "/DB/a.db> Error : ");
    ExpectError("The settings were not saved");
    Tap("btnCoinAD");
    // The gift's save pass fails too, on the writer's thread, before the box is read and the game closes.
    WaitUntil([&] { return Player().gold > 0; });
    localserver::TableStore::Instance().WaitForSaves();
    // The copy in the game's own folder is written first, and is the file that the full disk refused.
    EXPECT_THAT(ReadTheBoxes("DBCache/a\\.db could not be written", "device-record"),
                AllOf(HasSubstr("The game could not be saved, because the disk is full: " +
                                engine::PersistentDataPath() + "/DBCache/a.db could not be written"),
                      HasSubstr("the game closes now")));
    EXPECT_TRUE(engine::Loop::IsQuitRequested());
    FreeTheDisk();
    Quit();
    // With room again, the record is saved as the game quits, and the game ends as one that kept everything.
    EXPECT_FALSE(Loomkit::DataBaseFile::TakeFailedSave());
    EXPECT_NE(engine::ReadFile(engine::PersistentDataPath() + "/DB/a.db"), "") << "the advert watched is counted";
}

TEST_F(FailedSave, AFolderThatRefusesASaveIsNamedWithWhatToDoInEachBox) {
    GoHome();
    FillTheDisk(EACCES);
    ExpectError("Save DB <");
    ExpectError("The settings were not saved");
    Tap("btnCoinAD");
    WaitUntil([&] { return Player().gold > 0; });
    localserver::TableStore::Instance().WaitForSaves();
    Await("AlertWin");
    Wait(1);
    std::vector<std::string> boxes;
    for (int box = 0; box < 4 && IsShown("AlertWin"); ++box) {
        boxes.push_back(Text("AlertWin/Messsage"));
        FreeTheDisk();
        Snap(fmt::format("refused-{}", box));
        FillTheDisk(EACCES);
        Tap("AlertWin/OkBtn");
        Wait(1);
    }
    // The tables' pass, the device record's copy in the game's own folder, and the settings.
    const std::string data = engine::PersistentDataPath();
    for (const std::string& folder : {data + "/DB/", data + "/DBCache/", data + "/"}) {
        EXPECT_THAT(boxes, testing::Contains(
                               AllOf(HasSubstr("not allowed to make or replace files in the folder " + folder + ","),
                                     HasSubstr("Give your user the right to write that folder"))));
    }
    FreeTheDisk();
}

TEST_F(FailedSave, AFailureAsTheGameGoesHomeIsSaidAtHome) {
    Start();
    Await("StartWindow");
    FillTheDisk();
    ExpectError("The settings were not saved");
    Tap("StartWindow/satrtGameBtn");
    AwaitTheBox("on-the-way-home");
    Await("MainInfoWindow");
    Await("HomeInfoWindow/btnMail");
}

}  // namespace
}  // namespace nightreap
