/*
 * Starts the game on a data folder that a test has spoiled, then checks what the tip box says,
 * which files changed and whether the game asks to quit. PackageBundles lays out the assets that
 * ship with the game, StartUp copies them into the data folder, and RestartEngine ends a run while
 * its files stay for the next one. StartUpOn runs its tests on desktop and on Android. Damage is
 * done between runs, and errors that a case provokes are picked up with TakeError or TakeErrors.
 */
#include "support/start_up.hpp"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "app/update/start_up_failures.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/kit.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/camera/camera_behaviours.hpp"
#include "framework/config/shell_tables.hpp"
#include "framework/store/db_user_manager.hpp"
#include "support/another_user.hpp"
#include "support/bundles.hpp"
#include "support/engine_test.hpp"
#include "support/ui_stage.hpp"

namespace Tolvane {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string DataPath(const std::string& file) { return PersistentDataPath() + "/" + file; }

/// A way to spoil a file of the data folder, and the advice that the box then gives.
struct FileDamage {
    // A plain function pointer, so the rows' lambdas capture nothing and call DataPath when they
    // run.
    void (*damage)();
    const char* advice;
};

/// The text of the first scene's tip box, when it is shown.
std::string Said() {
    const Ref<Node> tip = Node::FindInScene("ConnectTip");
    // No box and an empty text give the same answer, which lets AwaitSaid wait for either to
    // change.
    return tip ? ui::At<ui::Label>(*tip, "Text").text() : "";
}

/// Runs frames until the tip box says something, however many frames the start takes to come to it, and answers with
/// what it says.
std::string AwaitSaid() {
    constexpr float kPatience = 30;
    // The wait is counted in engine time, not by the clock. When it runs out the answer is empty,
    // and the caller's matcher fails.
    for (float waited = 0; Said().empty() && waited < kPatience; waited += Time::kFixedStep) {
        Loop::RunFrame(Time::kFixedStep);
    }
    return Said();
}

/// Taps the tip box's button, as a player would.
void TapSure() {
    const Ref<Node> button = Node::FindInScene("ConnectTip/SureBtn");
    // A fatal assert leaves only this helper; the calling test goes on.
    ASSERT_TRUE(button && button->IsActive());
    const Vec2 point = ui::ScreenPointOf(button).value();
    // The button must be what is hit at that point, or a player's tap would miss it.
    ASSERT_EQ(ui::HitAt(point), button);
    // Tap counts in canvas units from the middle of the screen. On a screen of 800 by 600 at 2
    // pixels a unit, the point (500, 300) becomes (50, 0).
    support::UiStage::Tap((point - ScreenSize() / 2.f) / ui::PixelsPerUnit());
}

/// A file that neither we nor root may change, until it ends.
class ImmutableFile {
public:
    explicit ImmutableFile(std::string path) : path_(std::move(path)) { EXPECT_EQ(Attributes("+i"), 0); }
    // Without this the file could be neither changed nor deleted by whatever comes later, root
    // included.
    ~ImmutableFile() { Attributes("-i"); }

    /// The flag needs root, and a file system that keeps it.
    static bool CanBeMade() {
        static const bool canBeMade = [] {
            const std::string probe = support::TestFolder() + "/immutable-probe";
            WriteFile(probe, "");
            // The redirect rides along with the flag: the shell reads chattr +i 2>/dev/null 'path'
            // and allows a redirect between arguments.
            const bool made = Attributes(probe, "+i 2>/dev/null") == 0;
            Attributes(probe, "-i 2>/dev/null");
            DeleteFile(probe);
            return made;
        }();
        return canBeMade;
    }

    static constexpr const char* kCannotBeMade = "chattr +i needs root and a file system that keeps the flag";

private:
    int Attributes(std::string_view change) const { return Attributes(path_, change); }
    static int Attributes(const std::string& path, std::string_view change) {
        return std::system(fmt::format("chattr {} '{}'", change, path).c_str());
    }

    std::string path_;
};

/// A file that is written again gets a new inode.
std::map<std::string, ino_t> Bundles() {
    std::map<std::string, ino_t> inodes;
    for (const std::string& file : ListFiles(PersistentDataPath())) {
        struct stat status {};
        if (file.ends_with(".ab") && stat(DataPath(file).c_str(), &status) == 0) inodes[file] = status.st_ino;
    }
    return inodes;
}

class StartUpOn : public testing::TestWithParam<RuntimePlatform> {
protected:
    /// Starts afresh with these assets changed, and answers with the bundles that were copied.
    std::vector<std::string> Copied(const Bundle::Assets& changed = {}) {
        support::RestartEngine();
        support::PackageBundles(changed);
        // Noted after packaging and just before the start, so a new inode is the work of this
        // start.
        auto before = Bundles();
        EXPECT_TRUE(support::StartUp(GetParam()));
        std::vector<std::string> copied;
        for (const auto& [file, inode] : Bundles()) {
            // A bundle that was not there before reads as inode 0, so it counts as copied. The
            // map's order sorts the answer, which ElementsAre needs.
            if (before[file] != inode) copied.push_back(file);
        }
        return copied;
    }
};

TEST_P(StartUpOn, CopiesOnlyWhatHasChanged) {
    // The first start fills an empty folder; the second, with the same assets, copies nothing;
    // then one changed text brings over configs.ab alone.
    EXPECT_THAT(Copied(), testing::IsSupersetOf({"configs.ab", "sounds/button.ab"}));
    EXPECT_THAT(Copied(), ElementsAre());
    EXPECT_THAT(Copied({{"configs/shop.txt", ""}}), ElementsAre("configs.ab"));

    // An emptied version.txt does not by itself bring every bundle again. The same change is
    // packaged as before, so configs.ab still matches and only the deleted sound is copied.
    WriteFile(DataPath("version.txt"), "");
    DeleteFile(DataPath("sounds/button.ab"));
    EXPECT_THAT(Copied({{"configs/shop.txt", ""}}), ElementsAre("sounds/button.ab"));
}

TEST_P(StartUpOn, TriesAFailedCopyAgainAtTheNextStart) {
    DeleteFile(support::PackageBundles({}) + "/sounds/button.ab");
    EXPECT_TRUE(support::StartUp(GetParam()));
    EXPECT_TRUE(support::TakeError("sounds/button.ab"));
    // The version is left unwritten, so that the next start does not take the copy as finished.
    EXPECT_FALSE(FileExists(DataPath("version.txt")));
    EXPECT_EQ(bool(Node::FindInScene("ConnectTip")), GetParam() == RuntimePlatform::Android);
    EXPECT_THAT(Copied(), ElementsAre("sounds/button.ab"));
}

TEST_P(StartUpOn, StopsAtADamagedListAndSparesThePlayersFiles) {
    WriteFile(DataPath("DB/a.db"), "mine");
    // In turn: no list at all, an empty one, a version that is no number, a path that climbs out
    // of the folder, and a path to the player's own record.
    const std::optional<std::string> lists[] = {std::nullopt, "", "version|x\n", "version|1\n\n../evil|0\n",
                                                "version|1\n\nDB/a.db|0\n"};
    for (const auto& list : lists) {
        const std::string folder = support::PackageBundles({});
        // A packaged file of the same name is there to be copied, so a list that was obeyed would
        // show as "theirs".
        WriteFile(folder + "/DB/a.db", "theirs");
        list ? WriteFile(folder + "/files.txt", *list) : DeleteFile(folder + "/files.txt");
        EXPECT_FALSE(support::StartUp(GetParam()));
        EXPECT_TRUE(support::TakeError(folder + "/files.txt"));
        EXPECT_THAT(Said(), HasSubstr(folder + "/files.txt is damaged"));
        EXPECT_EQ(ReadFile(DataPath("DB/a.db")), "mine");

        support::RestartEngine();
        support::TakeErrors();
        WriteFile(DataPath("DB/a.db"), "mine");
    }
}

TEST_P(StartUpOn, SaysOnScreenThatTheDataFolderCannotBeWritten) {
    for (const bool isFirstStart : {true, false}) {
        support::RestartEngine();
        if (!isFirstStart) {
            ASSERT_TRUE(support::StartUp(GetParam()));
        }
        support::RestartEngine();
        // Made after the restart, so that the quitting run's own saves are not hit; it lasts to
        // the end of the round.
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        EXPECT_FALSE(support::StartUp(GetParam()));
        EXPECT_THAT(Said(), HasSubstr("Nightreap cannot write "));
        // The parent's path begins the data folder's path, so this fits both a folder that cannot
        // be made and a file in it that cannot be written.
        EXPECT_THAT(Said(), HasSubstr(" in the folder " + FolderOf(PersistentDataPath())));
        EXPECT_THAT(Said(), HasSubstr("The disk is full. Free some space on it"));
        EXPECT_FALSE(support::TakeErrors().empty());
    }
}

TEST(StartUp, SaysOnScreenThatAFileOfTheDataFolderCannotBeRead) {
    const FileDamage cases[] = {
        {[] { CreateFolder(DataPath("version.txt/in-the-way")); }, "A folder stands where that file should be."},
        {[] { WriteFile(DataPath("version.txt"), "1"); }, "Nightreap is not allowed to read that file."},
    };
    for (const auto& [damage, advice] : cases) {
        ASSERT_TRUE(support::StartUp());
        support::RestartEngine();
        // The first start wrote this file, and a folder of that name can be made only once it is
        // gone.
        DeleteFile(DataPath("version.txt"));
        damage();
        // Only the row that leaves a plain file needs the lock. The empty optional also marks the
        // folder row for the clean-up below.
        const std::optional<ReadFault> locked =
            FolderExists(DataPath("version.txt"))
                ? std::nullopt
                : std::optional<ReadFault>(std::in_place, DataPath("version.txt"), EACCES);
        EXPECT_FALSE(support::StartUp());
        EXPECT_TRUE(support::TakeError("Cannot read " + DataPath("version.txt")));
        EXPECT_THAT(Said(), HasSubstr("Nightreap cannot read version.txt in the folder " + PersistentDataPath() + "."));
        EXPECT_THAT(Said(), HasSubstr(advice));
        support::RestartEngine();
        if (!locked) DeleteFolder(DataPath("version.txt"));
    }
}

TEST(StartUp, SaysOnScreenThatALinkToNothingStandsForAFileOrFolderOfTheDataAndLeavesIt) {
    const struct {
        std::string path;
        const char* says;
    } cases[] = {{PersistentDataPath(), "Nightreap cannot write "},
                 {DataPath("DB"), "Nightreap cannot write "},
                 {DataPath("version.txt"), "Nightreap cannot read version.txt"}};
    for (const auto& [path, says] : cases) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(support::StartUp());
        support::RestartEngine();
        // The real data waits under a sibling name while a link to a name that does not exist
        // takes its place.
        const std::string aside = path + ".kept";
        MoveFile(path, aside);
        ASSERT_EQ(symlink((path + ".gone").c_str(), path.c_str()), 0);
        EXPECT_FALSE(support::StartUp());
        // The settings, too, cannot be saved into a folder that is a link to nothing. What the system says of the name
        // is what it says of any name that leads to nothing, whatever was tried on it.
        const std::vector<std::string> errors = support::TakeErrors();
        EXPECT_THAT(errors, testing::Contains(HasSubstr(path + ": " + std::generic_category().message(ENOENT))));
        EXPECT_THAT(errors, testing::Each(testing::Not(HasSubstr(std::generic_category().message(EEXIST)))));
        EXPECT_THAT(Said(), HasSubstr(says));
        EXPECT_THAT(Said(), HasSubstr("That name is a link to something that is not there."));
        support::RestartEngine();
        struct stat status {};
        // lstat looks at the link itself, where stat would follow it and fail. The start must
        // leave the link in place.
        EXPECT_EQ(lstat(path.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        // The link goes first, since a folder cannot be renamed over a thing that is not a folder.
        DeleteFile(path);
        MoveFile(aside, path);
    }
}

TEST_P(StartUpOn, StopsAndTouchesNothingWhenAnotherCopyHasTheFolder) {
    WriteFile(DataPath("DB/a.db"), "mine");
    // Without a language, reading the box's text would choose one and store it.
    for (const std::string settings : {R"({"home_url": "http://mine"})", "{damaged"}) {
        WriteFile(DataPath("settings.json"), settings);
        // The failure is planted ahead of the start, which must then stop before it copies a file,
        // saves the record or sets damaged settings aside.
        StartUpFailures::Instance().HoldAnotherCopy(Error("held"));
        EXPECT_FALSE(support::StartUp(GetParam()));
        EXPECT_THAT(Said(), HasSubstr("already running, with its files in " + PersistentDataPath()));
        support::TakeErrors();
        TapSure();
        EXPECT_TRUE(Loop::IsQuitRequested());
        support::RestartEngine();
        EXPECT_FALSE(FileExists(DataPath("files.txt")));
        EXPECT_EQ(ReadFile(DataPath("DB/a.db")), "mine");
        EXPECT_EQ(ReadFile(DataPath("settings.json")), settings);
        EXPECT_FALSE(FileExists(DataPath("settings.json.damaged")));
    }
}

TEST(StartUp, NamesOnceTheCopyOfDamagedSettingsThatWasKept) {
    WriteFile(DataPath("settings.json"), R"({"home_url": "http://mine")");
    for (const bool isDamaged : {true, false}) {
        EXPECT_TRUE(support::StartUp());
        if (isDamaged) {
            EXPECT_TRUE(support::TakeError(DataPath("settings.json")));
            EXPECT_THAT(Said(), HasSubstr("kept as settings.json.damaged in the folder " + PersistentDataPath()));
            TapSure();
            EXPECT_FALSE(Loop::IsQuitRequested());
        }
        // In the first round the tap has closed the box and the game plays on; in the second the
        // fresh settings raise none.
        EXPECT_FALSE(Node::FindInScene("ConnectTip")) << Said();
        support::RestartEngine();
    }
    EXPECT_EQ(ReadFile(DataPath("settings.json.damaged")), R"({"home_url": "http://mine")");

    // Where it cannot be moved, it stays, and so does the box at each start.
    if (!ImmutableFile::CanBeMade()) GTEST_SKIP() << ImmutableFile::kCannotBeMade;
    // Written before the lock, which would refuse it. The lock also stops a rename, so the file
    // cannot be set aside.
    WriteFile(DataPath("settings.json"), "{");
    const ImmutableFile locked(DataPath("settings.json"));
    EXPECT_TRUE(support::StartUp());
    EXPECT_TRUE(support::TakeError("Settings will not be saved"));
    EXPECT_THAT(Said(), HasSubstr("kept as settings.json in the folder " + PersistentDataPath()));
    support::RestartEngine();
}

TEST(StartUp, SaysByTheirKindThatTheSettingsCannotBeReadLeavesThemAndClosesAfterTheBox) {
    const std::string settings = R"({"home_url": "http://mine"})";
    const FileDamage cases[] = {
        {[] { CreateFolder(DataPath("settings.json/in-the-way")); }, "A folder stands where that file should be."},
        {[] { WriteFile(DataPath("settings.json"), R"({"home_url": "http://mine"})"); },
         "Nightreap is not allowed to read that file."},
    };
    for (const auto& [damage, advice] : cases) {
        damage();
        const bool isFolder = FolderExists(DataPath("settings.json"));
        std::optional<ReadFault> locked =
            isFolder ? std::nullopt : std::optional<ReadFault>(std::in_place, DataPath("settings.json"), EACCES);
        support::StartUp();
        EXPECT_THAT(support::TakeErrors(), ElementsAre(AllOf(HasSubstr("Cannot read " + DataPath("settings.json")),
                                                             HasSubstr("the game closes after the box"))));
        EXPECT_THAT(Said(),
                    HasSubstr("Nightreap cannot read settings.json in the folder " + PersistentDataPath() + "."));
        EXPECT_EQ(ui::At<ui::Label>(*Node::FindInScene("ConnectTip"), "frame/Title").text(), "Notice");
        EXPECT_THAT(Said(), HasSubstr(advice));
        TapSure();
        EXPECT_TRUE(Loop::IsQuitRequested());
        support::RestartEngine();
        // The lock is lifted before the test reads the file itself.
        locked.reset();
        // Settings that cannot be read are not taken for damaged, so nothing is set aside.
        EXPECT_FALSE(FileExists(DataPath("settings.json.damaged")));
        EXPECT_FALSE(FolderExists(DataPath("settings.json.damaged")));
        if (isFolder) {
            EXPECT_TRUE(FolderExists(DataPath("settings.json/in-the-way")));
            DeleteFolder(DataPath("settings.json"));
        } else {
            EXPECT_EQ(ReadFile(DataPath("settings.json")), settings);
        }
    }
}

TEST(StartUp, AnErrorAfterTheUpdateIsShownAsItselfAndThePlayersFilesAreKept) {
    // On a phone the hand-over comes some frames later, when the copies are done.
    support::LoadFirstScene(RuntimePlatform::Android);
    // The rig without its follow behaviour breaks the hand-over, after the update itself has gone
    // well.
    Node::FindInScene("CameraRig")->Get<CameraFollowBehaviour>()->Remove();
    EXPECT_THAT(AwaitSaid(), testing::StartsWith("Nightreap cannot go on: "));
    EXPECT_FALSE(support::TakeErrors().empty());
    EXPECT_FALSE(StartUpFailures::Instance().IsStopped()) << "the record read at the start is saved at quit";
    TapSure();
    EXPECT_TRUE(Loop::IsQuitRequested());
    EXPECT_TRUE(StartUpFailures::Instance().HasFailed());
}

// The index follows the order of Values: 0 is Desktop and 1 is Android. The empty prefix leaves
// names such as StartUpOn.CopiesOnlyWhatHasChanged/Android.
INSTANTIATE_TEST_SUITE_P(, StartUpOn, testing::Values(RuntimePlatform::Desktop, RuntimePlatform::Android),
                         [](const auto& info) { return info.index ? "Android" : "Desktop"; });

TEST(StartUp, APhoneCopiesOneFileAtATimeBehindTheLoadingBar) {
    const Node& main = support::LoadFirstScene(RuntimePlatform::Android);
    const auto& bar = ui::At<ui::Sprite>(*Node::FindInScene("Loading"), "progress/Fill");
    for (int frame = 0; frame < 100 && !main.IsActive(); ++frame) {
        const size_t before = Bundles().size();
        const float filled = bar.fillAmount();
        Loop::RunFrame(0.02f);
        EXPECT_LE(Bundles().size(), before + 1);
        // The order matters: once main is active the loading node may be gone, and then the bar
        // must not be read.
        EXPECT_TRUE(main.IsActive() || bar.fillAmount() >= filled);
    }
    EXPECT_TRUE(main.IsActive());
    EXPECT_FALSE(Node::FindInScene("Loading"));
}

TEST(StartUp, CopiesABundleAgainThatWasDamagedOrLostAfterTheCopy) {
    ASSERT_TRUE(support::StartUp());
    const std::string packaged = ReadFile(StreamingAssetsPath() + "/configs.ab");
    // The plus turns each lambda into a function pointer, so that the list has one element type.
    // The last row leaves the copy whole and deletes the file named bundles.
    const auto damages = {+[] { DeleteFile(DataPath("configs.ab")); },
                          +[] { WriteFile(DataPath("configs.ab"), std::string(100, 'x')); },
                          // In the bytes that the loader skips.
                          +[] { WriteFile(DataPath("configs.ab"), "x" + ReadFile(DataPath("configs.ab")).substr(1)); },
                          +[] { DeleteFile(DataPath("bundles")); }};
    for (const auto damage : damages) {
        support::RestartEngine();
        damage();
        EXPECT_TRUE(support::StartUp());
        EXPECT_FALSE(Loomkit::TextConfig::Instance().Data().empty());
        // Compared byte by byte with the package, so damage that the loader would not notice
        // counts too.
        EXPECT_EQ(ReadFile(DataPath("configs.ab")), packaged);
        EXPECT_THAT(Loomkit::AssetBundleManager::Failures(), testing::IsEmpty());
    }
}

TEST(StartUp, ReadsThePackagedBundleWhenItsCopyCannotBeReplacedAndSaysWhy) {
    const FileDamage cases[] = {
        {[] { CreateFolder(DataPath("configs.ab/in-the-way")); }, "A folder stands where that file should be."},
        {[] { WriteFile(DataPath("configs.ab"), "x"); }, "Nightreap is not allowed to change that file."},
    };
    bool isSkipped = false;
    for (const auto& [damage, advice] : cases) {
        support::RestartEngine();
        ASSERT_TRUE(support::StartUp());
        support::RestartEngine();
        DeleteFile(DataPath("configs.ab"));
        damage();
        if (!FolderExists(DataPath("configs.ab")) && !ImmutableFile::CanBeMade()) {
            // Only the row that needs the flag is passed over; the skip is reported after the
            // other row has been checked.
            isSkipped = true;
            continue;
        }
        const std::optional<ImmutableFile> locked =
            FolderExists(DataPath("configs.ab")) ? std::nullopt : std::optional<ImmutableFile>(DataPath("configs.ab"));
        EXPECT_TRUE(support::StartUp());
        EXPECT_FALSE(Loomkit::TextConfig::Instance().Data().empty());
        ASSERT_EQ(Loomkit::AssetBundleManager::Failures().size(), 1u);
        EXPECT_TRUE(Loomkit::AssetBundleManager::Failures()[0].isReadInPlace);
        EXPECT_TRUE(support::TakeError("configs.ab"));
        EXPECT_THAT(AwaitSaid(),
                    HasSubstr("configs.ab could not be copied to the folder " + PersistentDataPath() + ","));
        EXPECT_THAT(Said(), HasSubstr(advice));
        EXPECT_THAT(Said(), testing::Not(HasSubstr("space")));
        support::TakeErrors();
        support::RestartEngine();
        if (!locked) DeleteFolder(DataPath("configs.ab"));
    }
    if (isSkipped) GTEST_SKIP() << ImmutableFile::kCannotBeMade;
}

TEST(StartUp, SaysWhoMayHelpWhenASharedStickyFolderKeepsAFileOfAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave the player a file of another user";
    ASSERT_TRUE(support::StartUp());
    support::RestartEngine();
    const std::string list = DataPath("files.txt"), bytes = ReadFile(list);
    // In a sticky folder only root, the folder's owner and the file's owner may rename or delete a
    // file, even if others may write there.
    support::LeaveInAStickyFolder(list);
    {
        // The start and the quit both run as the other user; the scope ends before the list is
        // read as root again.
        const support::AsAnotherUser player;
        EXPECT_FALSE(support::StartUp());
        EXPECT_TRUE(support::TakeError(list));
        EXPECT_THAT(Said(),
                    AllOf(HasSubstr("cannot write files.txt in the folder " + PersistentDataPath()),
                          HasSubstr("belongs to another user, and its folder is sticky"), HasSubstr("chmod -t")));
        support::RestartEngine();
    }
    EXPECT_EQ(ReadFile(list), bytes);
}

TEST(StartUp, TellsEachFailureInTurnAndStopsAtTheLast) {
    ASSERT_TRUE(support::StartUp());
    support::RestartEngine();
    const std::string folder = support::PackageBundles({});
    DeleteFile(DataPath("configs.ab"));
    CreateFolder(DataPath("configs.ab/in-the-way"));
    // Both copies of the sound are spoiled, but nothing loads it during the start; LoadAudioClip
    // below brings out the second failure while the first box is still up.
    for (const std::string& file : {DataPath("sounds/button.ab"), folder + "/sounds/button.ab"}) WriteFile(file, "");
    EXPECT_TRUE(support::StartUp());
    EXPECT_FALSE(Loomkit::TextConfig::Instance().Data().empty());
    EXPECT_THAT(AwaitSaid(), HasSubstr("configs.ab could not be copied"));
    Loomkit::AssetBundleManager::LoadAudioClip("sounds/button", false);
    Loop::RunFor(0.1f);
    EXPECT_THAT(Said(), HasSubstr("configs.ab could not be copied")) << "the first box stays until it is read";
    TapSure();
    EXPECT_THAT(Said(), HasSubstr("button.ab"));
    EXPECT_FALSE(Loop::IsQuitRequested());
    // configs.ab was read from the package, but the sound has no whole copy left, so its box is
    // the one that ends the game.
    TapSure();
    EXPECT_TRUE(Loop::IsQuitRequested());
    EXPECT_TRUE(StartUpFailures::Instance().HasFailed());
    support::TakeErrors();
    DeleteFolder(DataPath("configs.ab"));
}

TEST(StartUp, NamesABundleWhosePackagedCopyIsDamagedToo) {
    ASSERT_TRUE(support::StartUp());
    support::RestartEngine();
    const std::string folder = support::PackageBundles({});
    for (const std::string& file : {DataPath("configs.ab"), folder + "/configs.ab"}) WriteFile(file, "");
    EXPECT_TRUE(support::StartUp());
    EXPECT_TRUE(Loomkit::TextConfig::Instance().Data().empty());
    ASSERT_EQ(Loomkit::AssetBundleManager::Failures().size(), 1u);
    EXPECT_FALSE(Loomkit::AssetBundleManager::Failures()[0].isReadInPlace);
    EXPECT_TRUE(support::TakeError(folder + "/configs.ab"));
    Loop::RunFor(0.1f);
    EXPECT_THAT(Said(), HasSubstr("is not a bundle")) << "the text table is lost with it, so the error is shown";
}

TEST(UserRecord, IsSavedAtQuitAndStaysWholeWhenASaveFails) {
    const auto user = []() -> auto& { return Loomkit::DBUserManager::Instance().DataBase(); };
    support::StartUp();
    user() = {.PlayTimes = 300, .PlayADTimes = 2};
    support::RestartEngine();
    // Fields 3 and 4 as varints: 300 is ac 02, since 0x2c + 2 * 128 = 300, and 2 is 02. The bytes
    // 18 and 20 are their tags.
    EXPECT_EQ(ToHex(ReadFile(DataPath("DB/a.db"))), "18ac022002");

    support::StartUp();
    // Round n lets the nth file operation of a save fail. The loop ends with the first round whose
    // save needs fewer operations than that, so each step has been tried.
    for (int operation = 1;; ++operation) {
        const int before = user().PlayTimes++;
        const FileFault fault(operation);
        Loomkit::DBUserManager::Instance().SaveDataBase();
        const auto saved = proto::Decode<Loomkit::DBUser>(ReadFile(DataPath("DB/a.db")), "a.db");
        // Either the older record or the new one, never a cut one. In the first round before is
        // 300, so 300 and 301 are both right.
        EXPECT_THAT(saved.PlayTimes, testing::AllOf(testing::Ge(300), testing::Le(before + 1)));
        if (!fault.Happened()) break;
        support::TakeErrors();
    }
}

TEST(UserRecord, ADamagedOneIsKeptBesideTheFreshOne) {
    // A tag with no value after it, which cannot be decoded.
    WriteFile(DataPath("DB/a.db"), "\x18");
    support::StartUp();
    EXPECT_EQ(Loomkit::DBUserManager::Instance().DataBase().PlayTimes, 0);
    EXPECT_TRUE(support::TakeError("Load DB <" + DataPath("DB/a.db") + "> Error : "));
    support::RestartEngine();
    EXPECT_EQ(ReadFile(DataPath("DB/a.db.damaged")), "\x18") << "the damaged record is kept";
    // Fields that are zero are not written, so a fresh record takes no bytes.
    EXPECT_EQ(ReadFile(DataPath("DB/a.db")), "");
}

TEST(StartUp, ABundleCopyThatCannotBeReadBackIsToldAsARead) {
    ASSERT_TRUE(support::StartUp());
    support::RestartEngine();
    // The copy is whole and merely refuses to be read, so the text comes from the package and the
    // box speaks of reading, not copying.
    const ReadFault locked(DataPath("configs.ab"), EACCES);
    EXPECT_TRUE(support::StartUp());
    EXPECT_FALSE(Loomkit::TextConfig::Instance().Data().empty());
    ASSERT_EQ(Loomkit::AssetBundleManager::Failures().size(), 1u);
    EXPECT_TRUE(Loomkit::AssetBundleManager::Failures()[0].isReadInPlace);
    support::TakeErrors();
    EXPECT_THAT(AwaitSaid(), HasSubstr("not allowed to read"));
}

}  // namespace
}  // namespace Tolvane
