/*
 * Damages data bundles, save tables, packaged files and settings on disk, and checks what the box
 * tells the player and which bytes remain. Most tests stage a save, alter files while no game
 * runs, start the game and tap on until the box comes. Errors that the game is bound to log are
 * either announced with ExpectError before the Start or taken with TakeError after the Quit. Tests
 * that loop over several damages put the sound bytes back or let the game restore them, since the
 * rounds share one data folder.
 */
#include <gmock/gmock.h>

#include "engine/data/crypto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "localserver/tables/table_file.hpp"
#include "support/bundles.hpp"
#include "support/journey.hpp"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::string DataPath(const std::string& file) { return PersistentDataPath() + "/" + file; }

/// The files of the data folder whose digest is not the one that "files.txt" lists.
std::vector<std::string> FilesUnlikeTheList() {
    // Entries count from the third line of the list, as a path and a digest parted by '|'. A file
    // that is absent from the data folder counts as unlike, and the test for it comes first, since
    // there would be nothing to digest.
    std::vector<std::string> unlike;
    const std::vector<std::string> lines = SplitLines(ReadFile(StreamingAssetsPath() + "/files.txt"));
    for (size_t line = 2; line < lines.size(); ++line) {
        const std::vector<std::string> fields = Split(lines[line], '|');
        const std::optional<std::string> copy = ReadFileIfExists(DataPath(fields[0]));
        if (!copy || Md5Hex(*copy) != fields[1]) unlike.push_back(fields[0]);
    }
    return unlike;
}

using DamagedFiles = support::Journey;

TEST_F(DamagedFiles, ABundleWithAFlippedByteIsCopiedAgainAndTheGameGoesHome) {
    support::StageSave({.level = 5});
    GoHome();
    Quit();
    // The first byte and the middle one: for a bundle of 1000 bytes, places 0 and 500. Both places
    // are worked out before the first round, and the second round damages the copy that the first
    // round's game restored.
    for (const int64_t place : {int64_t(0), FileSize(DataPath("configs.ab")) / 2}) {
        std::string bundle = ReadFile(DataPath("configs.ab"));
        // Flipping the lowest bit, as 0x55 to 0x54, leaves the size as it was, so a check of sizes
        // alone would not notice.
        bundle[place] = static_cast<char>(bundle[place] ^ 1);
        WriteFile(DataPath("configs.ab"), bundle);
        GoHome();
        // Compares the whole list, so a repair that spoiled another file would show as well.
        EXPECT_THAT(FilesUnlikeTheList(), testing::IsEmpty());
        Quit();
    }
}

TEST_F(DamagedFiles, ADamagedTableIsNamedOnScreenAndKeptAsItIs) {
    support::StageSave();
    const std::string table = DataPath("DB/player.db");
    const std::string sound = ReadFile(table);
    WriteFile(table, "not a table");
    ExpectError(table);
    Start();
    Await("StartWindow");
    // The second tap shows that the failure is met afresh: the box must come again, not a silent
    // button or a new role.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("satrtGameBtn");
        Await("AlertWin");
        // The game stays where it is and reads the file again at the next tap, so the box says so.
        EXPECT_THAT(Text("AlertWin/Messsage"),
                    AllOf(HasSubstr(table), HasSubstr("kept as it is"), HasSubstr("reads it again when you next try"),
                          Not(HasSubstr("start the game again"))));
        Wait(1);
        Snap("damaged-table");
        Tap("AlertWin/OkBtn");
        AwaitGone("AlertWin");
    }
    // Offering a new role would mean that the damaged table was taken for an absent one, and the
    // role's first save would replace it.
    EXPECT_FALSE(IsShown("CreateRoleWindow"));
    EXPECT_EQ(ReadFile(table), "not a table");

    // The sound bytes return while the same game still runs, so the next tap gets home only if it
    // reads the file anew.
    WriteFile(table, sound);
    Tap("satrtGameBtn");
    Await("MainInfoWindow");
    EXPECT_FALSE(IsShown("AlertWin"));
}

TEST_F(DamagedFiles, ATableWithAValueThatTheGameCannotUseIsNamedAtTheTitleAndKeptAsItIs) {
    support::StageSave({.clearedUpTo = 101});
    const std::string key = Trim(resources::Read("table_key", ".txt").value());
    // As a hand edit leaves them, in sound cipher text.
    const struct {
        // Fractions, a zero, an empty value and an array: each is well-formed Json under the right
        // key, so neither decrypting nor parsing refuses it, only a look at the value.
        std::string table, member;
        Json value;
    } edits[] = {{"player_map", "level", 0.5},
                 {"player", "sex", 0},
                 {"player", "level", 959.5},
                 {"player", "energy", Json()},
                 {"nr_user", "accid", Json::Parse("[1]")}};
    for (const auto& [table, member, value] : edits) {
        SCOPED_TRACE(table + " " + member);
        const std::string path = DataPath("DB/" + table + ".db");
        const std::string sound = ReadFile(path);
        // A table is either an array of rows, edited in its first row, or a single object, edited
        // itself. The edit has to reach rows, because rows is what gets written back.
        const Json rows = Json::Parse(nightreap::localserver::Decrypt(sound, key));
        (rows.IsArray() ? rows[0] : rows).Set(member, value);
        const std::string edited = nightreap::localserver::Encrypt(rows.Write(), key);
        WriteFile(path, edited);
        Start();
        Await("StartWindow");
        for (int tap = 0; tap < 2; ++tap) {
            Tap("satrtGameBtn");
            Await("AlertWin");
            EXPECT_THAT(Text("AlertWin/Messsage"), AllOf(HasSubstr(path), HasSubstr("damaged")));
            Wait(1);
            Snap("unusable-" + table + "-" + member);
            Tap("AlertWin/OkBtn");
            AwaitGone("AlertWin");
        }
        EXPECT_FALSE(IsShown("MainInfoWindow"));
        Quit();
        EXPECT_TRUE(support::TakeError(path));
        EXPECT_EQ(ReadFile(path), edited) << "nothing was written over it";
        // Puts the sound table back, so that the next edit meets its own damage alone and the
        // GoHome after the loop finds a save that plays.
        WriteFile(path, sound);
    }
    GoHome();
}

TEST_F(DamagedFiles, APackagedFileThatIsDamagedTooIsSaidOnScreen) {
    // With the bundles whole, the text table tells of the list; without, the error does.
    const auto damages = {+[](const std::string& packaged) { WriteFile(packaged + "/files.txt", "damaged"); },
                          +[](const std::string& packaged) {
                              // Both the packaged bundle and the copy in the data folder are
                              // emptied, so that no whole one is left to fall back on.
                              WriteFile(packaged + "/configs.ab", "");
                              WriteFile(DataPath("configs.ab"), "");
                          }};
    support::StageSave();
    ExpectError("packaged/configs.ab");
    ExpectError("packaged/files.txt");
    ExpectError("The table \"lan\" is missing");
    int shot = 0;
    for (const auto damage : damages) {
        // The bundles are packaged anew for each round, and the damage gets the folder that they
        // lie in.
        damage(support::PackageBundles({}));
        Start();
        Await("ConnectTip");
        // The two damages are worded differently, so either wording passes.
        EXPECT_THAT(Text("ConnectTip/Text"), testing::AnyOf(HasSubstr("is damaged"), HasSubstr("is not a bundle")));
        Snap(fmt::format("packaged-file-{}", ++shot));
        Quit();
    }
}

TEST_F(DamagedFiles, ABundleReadInPlaceAndALaterOneDamagedTooAreSaidInTurn) {
    support::StageSave({.level = 5});
    GoHome();
    Quit();
    const std::string packaged = support::PackageBundles({});
    DeleteFile(DataPath("configs.ab"));
    // A folder that holds something stands under the bundle's name, so the copy cannot be put
    // there and the bundle is read from the package instead.
    CreateFolder(DataPath("configs.ab/in-the-way"));
    // Read only when the player first asks for an advert.
    const std::string later = "prefabs/ui/adsloadingwindow.ab";
    // Emptied in the data folder and in the package, so copying it again cannot help.
    for (const std::string& file : {DataPath(later), packaged + "/" + later}) WriteFile(file, "");
    ExpectError("configs.ab");
    ExpectError(later);
    ExpectError("no UI template \"AdsLoadingWindow\"");
    Start();
    Await("ConnectTip");
    EXPECT_THAT(Text("ConnectTip/Text"), HasSubstr("configs.ab could not be copied"));
    Wait(1);
    Snap("read-in-place");
    // This box lets the game go on to the title, while the one after the advert's button ends in a
    // request to quit.
    Tap("ConnectTip/SureBtn");
    AwaitGone("ConnectTip");
    Tap("StartWindow/satrtGameBtn");
    Await("MainInfoWindow");
    AwaitGone("SceneLoadingWnd");
    Tap("HomeInfoWindow/btnCoinAD");
    Await("ConnectTip");
    EXPECT_THAT(Text("ConnectTip/Text"), HasSubstr(later + " is damaged"));
    Wait(1);
    Snap("damaged-too");
    Tap("ConnectTip/SureBtn");
    EXPECT_TRUE(engine::Loop::IsQuitRequested());
}

TEST_F(DamagedFiles, AnErrorWithNoBoxOfItsOwnIsShownAsItselfAndTheSaveIsKept) {
    support::StageSave({.level = 5});
    const std::string save = ReadFile(DataPath("DB/player.db"));
    // A number in place of a table's rows: the tasks are read behind the loading bar, the sounds before it. A table
    // once replaced stays so, and the sounds' fail first.
    for (const std::string table : {"task", "zombiesound"}) {
        UseTable(table, 7);
        ExpectError(table + " is damaged");
        Start();
        Await("ConnectTip");
        // The error itself has to follow the opening words directly, not some later failure that
        // it caused.
        EXPECT_THAT(Text("ConnectTip/Text"), testing::StartsWith("Nightreap cannot go on: " + table + " is damaged"));
        Wait(1);
        Snap(table);
        Tap("ConnectTip/SureBtn");
        EXPECT_TRUE(engine::Loop::IsQuitRequested());
        EXPECT_FALSE(IsShown("StartWindow"));
        Quit();
        EXPECT_EQ(ReadFile(DataPath("DB/player.db")), save);
    }
}

TEST_F(DamagedFiles, SettingsThatCannotBeReadAreToldUnderATitleAndTheGameClosesAfterTheBox) {
    // Makes settings.json a folder with another inside. It cannot be read as a file, and the inner
    // folder shows at the end whether anything was put in its place.
    CreateFolder(DataPath("settings.json/in-the-way"));
    ExpectError("The file is left as it is, and the game closes after the box");
    Start();
    Await("ConnectTip");
    EXPECT_EQ(Text("ConnectTip/frame/Title"), "Notice");
    EXPECT_THAT(Text("ConnectTip/Text"), HasSubstr("cannot read settings.json"));
    Wait(1);
    Snap("settings");
    Tap("ConnectTip/SureBtn");
    EXPECT_TRUE(engine::Loop::IsQuitRequested());
    Quit();
    EXPECT_TRUE(FolderExists(DataPath("settings.json/in-the-way")));
}

}  // namespace
