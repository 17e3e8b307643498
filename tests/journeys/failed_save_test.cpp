#include <gmock/gmock.h>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "journeys/progress_journey.hpp"
#include "localserver/tables/table_store.hpp"

namespace nightreap {
namespace {

using engine::FileFault;
using testing::AllOf;
using testing::HasSubstr;

/// The disk fills up while the player is at home.
class FailedSave : public ProgressJourney {
protected:
    void SetUp() override {
        support::StageSave({.level = 5, .gold = 0, .cash = 0, .mailAwards = {"2|100"}});
        ExpectError("could not be saved");
    }

    /// Once what was done so far is written.
    void FillTheDisk() {
        localserver::TableStore::Instance().WaitForSaves();
        fullDisk_.emplace(1, FileFault::Lasting::FromThenOn);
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
        Await("AlertWin");
        EXPECT_THAT(
            Text("AlertWin/Messsage"),
            AllOf(testing::ContainsRegex(engine::PersistentDataPath() + "/DB/[A-Za-z_]+\\.db could not be written"),
                  HasSubstr("the disk is full"), HasSubstr("not kept yet"), HasSubstr("Free some space")));
        Wait(1);
        // The shot needs room of its own. No save is made meanwhile.
        FreeTheDisk();
        Snap(shot);
        FillTheDisk();
        Tap("AlertWin/OkBtn");
        AwaitGone("AlertWin");
    }

private:
    std::optional<FileFault> fullDisk_;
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

    // The mail's list is asked for on the full disk too, and the failure is not said twice.
    OpenTheMail();
    Wait(2);
    EXPECT_FALSE(IsShown("AlertWin"));

    FreeTheDisk();
    Tap("MailWindow/btnGetAllGoods");
    Dismiss("GetGoodsWin");
    Wait(2);
    EXPECT_FALSE(IsShown("AlertWin"));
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
    FreeTheDisk();
    GoHome();
    EXPECT_EQ(Player().cash, 0);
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
