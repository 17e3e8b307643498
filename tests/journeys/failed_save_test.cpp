#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "framework/store/data_base_loader.hpp"
#include "journeys/progress_journey.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/another_user.hpp"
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
        Await("btnRongYu");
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

    static constexpr float kEntranceSeconds = 0.6f;

    /// The shot of the screen, in room of its own. No save is made meanwhile.
    void SnapTheBox(std::string_view shot) {
        EXPECT_FALSE(engine::Loop::IsQuitRequested()) << "the game closed before the player could read why";
        // For the box to come to rest.
        Wait(kEntranceSeconds);
        const bool isFull = fullDisk_.has_value();
        FreeTheDisk();
        Snap(shot);
        if (isFull) FillTheDisk(errorNumber_);
    }

    /// Closes the box in front once there is one, after the shot `shot` of it where its text matches `only`. The
    /// boxes stack up, the last in front, so the saves on their way are let fail first, however late, for their boxes
    /// to come. Answers with its text.
    std::string ReadTheNextBox(std::string_view shot = {}, const std::string& only = "") {
        AwaitBox();
        SettleTheSaves();
        const engine::Ref<engine::Node> box = Find("AlertWin");
        const std::string text = Text("AlertWin/Messsage");
        if (!shot.empty() && testing::Matches(testing::ContainsRegex(only))(text)) SnapTheBox(shot);
        Tap("AlertWin/OkBtn");
        // The one behind it, if any, is drawn once it has gone.
        WaitUntil([&] { return Find("AlertWin") != box; });
        return text;
    }

    /// Reads the boxes as they come, the settings' and the device record's too, until one whose text matches
    /// `pattern`, of which it takes the shot `shot`, and then those behind it until the game closes after one.
    /// Answers with that one's text.
    std::string ReadTheBoxes(const std::string& pattern, std::string_view shot) {
        std::string found;
        while (found.empty()) {
            const std::string text = ReadTheNextBox(shot, pattern);
            if (testing::Matches(testing::ContainsRegex(pattern))(text)) found = text;
        }
        while (IsShown("AlertWin") && !engine::Loop::IsQuitRequested()) ReadTheNextBox();
        return found;
    }

    /// Lets the save passes on their way fail, and the frames after them say what they have to.
    void SettleTheSaves() {
        localserver::TableStore::Instance().WaitForSaves();
        Frame();
        Frame();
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
    SettleTheSaves();
    EXPECT_FALSE(IsShown("AlertWin"));
    Tap("MailWindow/btnGetAllGoods");
    SettleTheSaves();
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
    // The tables' pass, the device record's copy in the game's own folder, and the settings, in the order that
    // their saves fail.
    const std::string data = engine::PersistentDataPath();
    const auto namesThe = [](const std::string& folder) {
        return AllOf(HasSubstr("not allowed to make or replace files in the folder " + folder + ","),
                     HasSubstr("Give your user the right to write that folder"));
    };
    std::vector<std::string> boxes;
    const auto namesEach = [&] {
        return std::ranges::all_of(std::vector{data + "/DB/", data + "/DBCache/", data + "/"}, [&](const auto& folder) {
            return testing::Matches(testing::Contains(namesThe(folder)))(boxes);
        });
    };
    while (!namesEach()) {
        boxes.push_back(ReadTheNextBox(fmt::format("refused-{}", boxes.size())));
        ASSERT_LE(boxes.size(), 4u) << testing::PrintToString(boxes);
    }
    FreeTheDisk();
}

TEST_F(FailedSave, AStickyFolderThatKeepsATableOfAnotherUserHoldsTheSaveBackWholeAndSaysWhatToDo) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave the player a table of another user";
    GoHome();
    const std::string folder = engine::PersistentDataPath() + "/DB/", table = folder + "player.db";
    // A pass still on its way would change files as root.
    localserver::TableStore::Instance().WaitForSaves();
    support::LeaveInAStickyFolder(table);
    // What a pass writes beside the tables, and a kill may leave.
    const auto passFiles = [&] {
        std::vector<std::string> made;
        for (const std::string& name : engine::ListNames(folder)) {
            if (name.ends_with(".next") || name.ends_with(".new") || name == "save.complete") made.push_back(name);
        }
        return made;
    };
    {
        const support::AsAnotherUser player;
        Tap("btnCoinAD");
        EXPECT_THAT(ReadTheBoxes("sticky", "sticky-folder"),
                    AllOf(HasSubstr(table + " belongs to another user and its folder " + folder + " is sticky"),
                          HasSubstr("Nothing of what you have done since the last save was written"),
                          HasSubstr("chown"), HasSubstr("chmod -t")));
        EXPECT_THAT(passFiles(), testing::IsEmpty()) << "no file of the pass is left";
    }
    // As the box says: once the file is the player's, the next move saves everything.
    ASSERT_EQ(chown(table.c_str(), support::AsAnotherUser::kUser, support::AsAnotherUser::kGroup), 0);
    const int failed = failedPasses_, gold = Player().gold;
    {
        const support::AsAnotherUser player;
        OpenTheMail();
        localserver::TableStore::Instance().WaitForSaves();
        Quit();
    }
    EXPECT_EQ(failedPasses_, failed);
    EXPECT_THAT(passFiles(), testing::IsEmpty());
    GoHome();
    EXPECT_EQ(Player().gold, gold);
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
