/*
 * Checks how the game's tables are read, written and moved aside, by changing files in the save's
 * folder and looking at what the next start or pass leaves there. Restart ends one run of the
 * game, and the first use of a table after it opens the folder, so a test may still change files
 * between the two. Boxes, logged errors and the unreadable and unsaved marks outlive the step that
 * raised them, so tests take them before a later step counts its own. Many tests let FileFault
 * fail the file operation of a given number and raise that number until a run ends before reaching
 * it, which covers a failure at each point of the work.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ranges>
#include <set>

#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/store/db_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/data/config/language_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "localserver/server_fixture.hpp"
#include "localserver/tables/game_tables.hpp"
#include "localserver/tables/table_file.hpp"
#include "net/net_manager.hpp"
#include "support/another_user.hpp"
#include "support/file_attributes.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

using engine::FileFault;
using engine::ReadFile;
using engine::WriteFile;
using testing::IsEmpty;

using support::AsAnotherUser;
using support::LeaveInAStickyFolder;

/// A start whose folder is sticky stops at its first command, with the one box, which closes the game, naming the file
/// of another user.
void ExpectStoppedAtStickyFile(const std::string& file) {
    // The first use of a table opens the folder, so the caller must have restarted and must still
    // be acting as the other user, or nothing would fail here.
    EXPECT_THROW(M("player"), engine::FileError);
    const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
    // ASSERT leaves this helper before notices[0] is read from an empty list. It does not end the
    // calling test, which goes on with its own checks.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].textKey, "SAVE_NOT_OPENED_STICKY");
    EXPECT_EQ(notices[0].name, file);
    EXPECT_TRUE(TableStore::TakeUnreadable());
}

// Sets the key in its constructor, after the base fixture is built and before a test body runs, so
// the tests can encrypt and decrypt the files themselves with the key that the tables use.
class SaveFiles : public NoRoleTest {
protected:
    // Eight bytes, the size of a DES key. The test that runs openssl passes the same bytes as the
    // key and as the initial vector.
    static constexpr const char* kKey = "testkey8";

    SaveFiles() { engine::settings::SetString("table_key", kKey); }

    // A pass may still be writing after its command has answered, so a test waits here before it
    // reads a file that the command changed, or before it writes one that the pass could replace.
    static void Wait() { TableStore::Instance().WaitForSaves(); }
    // Ends with a slash: callers append a file's name to it directly.
    static std::string Folder() { return Loomkit::DBManager::Instance().DBFolder(); }
    /// Every file of the folder, by its path in it.
    static std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files;
        // ListFiles also goes into folders and gives paths such as "earlier-survivor/goods.db", so
        // comparing two of these maps also shows a table that was moved aside.
        for (const std::string& file : engine::ListFiles(Folder())) files[file] = ReadFile(Folder() + file);
        return files;
    }
    /// Puts back the files as they were, with nothing beside them.
    static void Put(const std::map<std::string, std::string>& files) {
        // Writing the files back would not remove those that a case added, such as a folder of
        // tables moved aside, so the folder goes first. Tests call this after Restart and before
        // the first use of a table, since tables already open would not be read again from these
        // files.
        engine::DeleteFolder(Folder());
        for (const auto& [file, bytes] : files) WriteFile(Folder() + file, bytes);
    }
    /// Buys a hat, then has a draw fail on a value that its reply carries. Answers the tables as the purchase left
    /// them, which the failure must keep.
    static std::map<std::string, std::string> BuyThenFailADraw() {
        // The tables are copied after the purchase and before exp_lim is set. A test that compares
        // them with the tables after the draw therefore also demands that the fraction set here is
        // taken back, not just what the draw itself did.
        Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kCheapHatOffer);
        auto bought = AllTables();
        Player().Set("exp_lim", 0.5);
        EXPECT_ANY_THROW(Ask<CCMD15300>(BET_GOODS, 0, 1, 0));
        return bought;
    }
    // Answers an empty text when nothing is thrown. A check that the answer contains a path then
    // fails as well, so no separate check for the throw is needed.
    static std::string FailureOf(std::string_view table) {
        try {
            M(table);
        } catch (const Error& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(SaveFiles, OpensslDecryptsATableToItsJson) {
    // The é takes two bytes in UTF-8, so the JSON compared below also shows that such text is
    // written as it is and not escaped.
    Ask<CCMD90000>(GET_ACCOUNT, "dévice");
    Wait();
    const std::string content = ReadFile(PathOf("nr_user"));
    // The file is text: two upper-case hex digits for each byte of cipher text. The digits are
    // turned back into bytes before openssl gets them.
    EXPECT_THAT(content, testing::MatchesRegex("[0-9A-F]+"));
    const std::string cipher = support::TestFolder() + "/cipher";
    WriteFile(cipher, engine::FromHex(content).value());
    // OpenSSL 3 keeps single DES in its legacy provider, and once a provider is named the default
    // one is no longer loaded by itself, so both are named. {0} stands for the key in hex and is
    // used twice, as key and as initial vector; {1} is the cipher file, whose plain text goes
    // beside it with .json added.
    const std::string command = fmt::format(
        "openssl enc -d -des-cbc -provider legacy -provider default -K {0} -iv {0} -in '{1}' -out '{1}.json'",
        engine::ToHex(kKey), cipher);
    // A shell that cannot find openssl, or a wrong padding at the end of the text, gives a result
    // other than 0, and then there is no output worth comparing.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(cipher + ".json"), R"({"accid":0,"sn":0,"accname":"dévice","accountkey":"dévice"})");
    // The list of written tables names itself too, and the value beside each name is 0. Other
    // tests build such lists by hand in this form.
    EXPECT_EQ(Decrypt(ReadFile(PathOf("table_sys")), kKey), R"({"nr_user":0,"table_sys":0})");
}

// Puts down four forms that a table's file may have while no table_sys lists it: plain JSON, plain
// JSON with a byte-order mark and blanks around it, cipher text in lower-case hex, and blanks
// alone, which count as no rows. For a table that is listed, the last would be damage.
TEST_F(SaveFiles, OlderFilesLoadAndAreThenWrittenEncrypted) {
    WriteFile(PathOf("player"), R"({"nickname": "Ada"})");
    WriteFile(PathOf("pnewstep"), "\xEF\xBB\xBF [{\"key\": \"1\"}]\n");
    WriteFile(PathOf("skill"), engine::ToLower(Encrypt(R"([{"id":3}])", kKey)));
    WriteFile(PathOf("mail"), " \n");
    EXPECT_EQ(M("skill").ToJson(), R"([{"id":3}])") << "encrypted, although table_sys does not list it";
    EXPECT_TRUE(M("mail").IsNull());
    // Changes pnewstep, so that the pass after it has to write this table anew. The file then
    // holds the row read from plain text and the one added now, "1" and "8", as cipher text.
    Ask<CCMD30001>(UPDATE_NEW_STEP, "8");
    Restart();
    EXPECT_EQ(Decrypt(ReadFile(PathOf("pnewstep")), kKey), R"([{"key":"1"},{"key":"8"}])");
    EXPECT_EQ(M("pnewstep").Count(), 2);

    // As an editor saves the cipher text again: with a byte-order mark, or an end of line.
    const std::string cipher = ReadFile(PathOf("pnewstep"));
    // Three edits of the same cipher text: the mark before it, a line end after it, and both at
    // once with a Windows line end. The table is listed by now, so it has to be read as cipher
    // text, and two rows show that the extra bytes were passed over.
    for (const std::string& edited : {"\xEF\xBB\xBF" + cipher, cipher + "\n", "\xEF\xBB\xBF" + cipher + "\r\n"}) {
        SCOPED_TRACE(engine::Quoted(edited));
        WriteFile(PathOf("pnewstep"), edited);
        Restart();
        EXPECT_EQ(M("pnewstep").Count(), 2);
    }
}

/// A survivor who has played, and whose player.db is then gone.
class SetAside : public SaveFiles {
protected:
    // Entering the scene gives the save tables that a new role alone does not have. Restart comes
    // before the deletion because the run that it ends still saves, and could write player.db
    // again. Afterwards no table is open yet, so the caller can copy the files before the start
    // that moves them.
    void PlayAndLoseThePlayer() {
        Ask(CREATE_ROLE, Role());
        Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
        Restart();
        engine::DeleteFile(PathOf("player"));
    }

    /// Every table's file that lies in the folder itself.
    static std::map<std::string, std::string> Tables(const std::string& in) {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : engine::ListFiles(in)) {
            // Counts "goods.db", but neither "earlier-survivor/goods.db", which belongs to a save
            // moved aside, nor "save.complete", which is no table. The folder passed in must end
            // with a slash, since names are appended to it.
            if (file.ends_with(".db") && file.find('/') == std::string::npos) bytes[file] = ReadFile(in + file);
        }
        return bytes;
    }

    /// The one box, which names the folder that holds the tables as they were.
    Loomkit::PlayerNotice ExpectMovedTo(const std::string& aside, const std::map<std::string, std::string>& before) {
        std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
        // ASSERT can be used only in functions that return nothing, so this adds the failure
        // itself and answers an empty notice. The caller's check of whenRead then stops there too.
        if (notices.size() != 1) {
            ADD_FAILURE() << notices.size() << " boxes";
            return {};
        }
        EXPECT_EQ(notices[0].textKey, "SAVE_SET_ASIDE");
        EXPECT_EQ(notices[0].name, folder + aside);
        EXPECT_FALSE(notices[0].closesGame);
        // Compares bytes, not rows: a table is moved as it stood, so even a damaged one has to
        // arrive unchanged. The next two checks tell a finished move from one cut short, which
        // would leave its marker in the new folder or tables in the old one.
        EXPECT_EQ(Tables(folder + aside), before);
        EXPECT_FALSE(engine::FileExists(folder + aside + "moving"));
        EXPECT_THAT(Tables(folder), IsEmpty());
        return notices[0];
    }
    void ExpectMovedAndRead(const std::string& aside, const std::map<std::string, std::string>& before) {
        const Loomkit::PlayerNotice box = ExpectMovedTo(aside, before);
        ASSERT_TRUE(box.whenRead);
        // Stands for the player closing the box. A start that comes before this call tells the box
        // again, so tests that want a quiet next start have to go through here.
        box.whenRead();
        // ListFiles counts files of any name, unlike Tables, so a marker or a note for the box
        // that stayed behind would make one too many.
        EXPECT_EQ(engine::ListFiles(folder + aside).size(), before.size()) << "the tables alone";
    }
    /// Opens the tables with the files failing at that operation, or from it on, and takes the box of a start that
    /// failed. Tells whether the failure came.
    static bool OpenFailingAt(int operation, FileFault::Lasting lasting = FileFault::Lasting::Once) {
        // The fault ends when this function returns, so whether it came has to be asked before
        // that, and the caller's next start runs with the files working again.
        const FileFault fault(operation, lasting);
        try {
            M("player");
        } catch (const engine::FileError&) {
            // The box and the unreadable mark are taken here, because the start that follows is
            // expected to bring exactly one box of its own. An error other than FileError is not
            // caught and fails the test.
            Loomkit::PlayerNotices::Instance().TakeAll();
            EXPECT_TRUE(TableStore::TakeUnreadable());
        }
        // True also when the start went through in spite of the failed operation. False means that
        // the start needs fewer operations than the number given, which is how the callers' loops
        // end.
        return fault.Happened();
    }
    /// Puts them back as they were before the move.
    void MoveBack(const std::string& aside, const std::map<std::string, std::string>& before) {
        // Moves just the tables that were there before. player.db is not among them, so the next
        // start finds the same save without a player and has to move it once more.
        for (const auto& table : before) engine::MoveFile(folder + aside + table.first, folder + table.first);
        engine::DeleteFolder(folder + aside);
    }
    /// What stands in a folder, by name: a link by where it leads, a folder by the names in it, a file by its bytes.
    static std::map<std::string, std::string> Standing(const std::string& in) {
        std::map<std::string, std::string> standing;
        for (const std::string& name : engine::ListNames(in)) {
            const std::filesystem::path path = in + name;
            // Links have to be recognised first: is_directory follows them, so a link to a folder
            // would be taken for a folder, and one that leads nowhere would reach ReadFile.
            if (std::filesystem::is_symlink(path)) {
                standing[name] = "link to " + std::filesystem::read_symlink(path).string();
            } else if (std::filesystem::is_directory(path)) {
                standing[name] = "folder of " + testing::PrintToString(engine::ListNames(path));
            } else {
                standing[name] = ReadFile(path);
            }
        }
        return standing;
    }

    // Taken once while the fixture is built, after the constructors of its bases, and it ends with
    // a slash. The tests use it across restarts.
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
};

// Goes through four states in turn: an account without a role, which stays; a save without its
// player, which is moved; a start before the box was read, which tells it again; and a start after
// it was read and a new role made, which tells nothing.
TEST_F(SetAside, TheTablesOfASurvivorWhosePlayerIsGoneAreMovedAsideWholeAndToldUntilTheBoxIsRead) {
    // A new player's account, made before the role: nothing of a survivor yet.
    Ask<CCMD90000>(GET_ACCOUNT, "device");
    Restart();
    EXPECT_FALSE(M("nr_user").IsNull());
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());

    PlayAndLoseThePlayer();
    const auto first = Tables(folder);
    // The account is null although its file was there a moment ago: the move takes nr_user.db
    // along with the rest, and the new survivor begins without one. Asking for a table other than
    // player is enough to set the move off.
    EXPECT_TRUE(M("nr_user").IsNull());
    ExpectMovedTo("earlier-survivor/", first);
    // A game killed before the box was read tells it again, and moves nothing more.
    Restart();
    M("nr_user");
    ExpectMovedAndRead("earlier-survivor/", first);
    // A login without a role answers a single member. With a role it carries the player's goods,
    // three of them for a new one, as checked after the role is made.
    EXPECT_EQ(Login().Count(), 1) << "no role";
    Ask(CREATE_ROLE, Role());
    EXPECT_EQ(Login()["goods"].Count(), 3);
    Restart();
    M("player");
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
    EXPECT_EQ(Tables(folder + "earlier-survivor/"), first);
}

// Follows the way back by hand: a survivor is moved aside, a newer one plays, and the earlier one
// is then restored. The bytes of player.db kept at the beginning take the part of the player's
// backup.
TEST_F(SetAside, TheWayBackThatTheBoxGivesLeavesNothingOfTheNewSurvivorAmongTheTables) {
    Ask(CREATE_ROLE, Role("Earlier"));
    Restart();
    const std::string player = ReadFile(PathOf("player"));
    engine::DeleteFile(PathOf("player"));
    auto earlier = Tables(folder);
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor/", earlier);
    // Added only now, since the check of the move above needs the tables as they were without
    // player.db.
    earlier["player.db"] = player;
    Ask(CREATE_ROLE, Role("Newer"));
    Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
    Restart();
    // Both sides are keys of a std::map and so in order, as std::ranges::includes requires.
    // Without a table that only the newer survivor has, the files moved back would cover all of
    // the newer ones, and the comparison below could not show whether any had been left behind.
    ASSERT_FALSE(std::ranges::includes(earlier | std::views::keys, Tables(folder) | std::views::keys))
        << "the new survivor has a table that the earlier one lacks";

    // As the box says: the new survivor's tables go to a folder of their own, player.db comes back from a backup,
    // and the folder's files move back.
    engine::CreateFolder(folder + "newer");
    // The newer tables leave before the earlier ones return. Those of the fight would otherwise
    // stay among them, since the earlier save has no file that takes their place.
    for (const auto& table : Tables(folder)) engine::MoveFile(folder + table.first, folder + "newer/" + table.first);
    WriteFile(folder + "earlier-survivor/player.db", player);
    for (const std::string& file : engine::ListFiles(folder + "earlier-survivor/")) {
        engine::MoveFile(folder + "earlier-survivor/" + file, folder + file);
    }
    EXPECT_EQ(Tables(folder), earlier);
    Restart();
    EXPECT_EQ(Login()["playerinfo"]["nickname"].ToText(), "Earlier");
}

// Each case adds one file to a save that otherwise holds just an account. An account does not
// count as a survivor, so the bytes of that one file, and whether table_sys lists it, decide if
// the save is moved.
TEST_F(SetAside, ATableCountsByWhatItsFileHoldsAndOneDamagedGoesAside) {
    const std::string cipherOfNothing = Encrypt("[]", kKey);
    const struct {
        const char* table;
        std::string bytes;
        bool isListed;
        bool isSetAside;
    } cases[] = {
        {"mail", "[]", false, false},
        {"mail", cipherOfNothing, false, false},
        {"mail", cipherOfNothing, true, false},
        {"goods", R"([{"id":1}])", false, true},
        // One that cannot be decoded may hold anything, so it goes even alone.
        {"player_fuben", "not hex", false, true},
        {"player_fuben", Encrypt("[{", kKey), false, true},
        // Read as in play: a table that table_sys lists is cipher text, so plain text or nothing at all is damaged.
        {"mail", "[]", true, true},
        {"mail", "", true, true},
    };
    for (const auto& [table, bytes, isListed, isSetAside] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Makes the account and the list anew where the case before had them moved aside. Restart
        // then sees to it that they are on disk before the file of this case is written.
        Ask<CCMD90000>(GET_ACCOUNT, "device");
        Restart();
        WriteFile(PathOf(table), bytes);
        // For mail the list becomes {"mail":0,"nr_user":0,"table_sys":0}; the doubled braces are
        // how fmt writes a single one. For an unlisted case the list that the account's command
        // left stays, and it does not name the table.
        if (isListed)
            WriteFile(PathOf(TABLE_SYS), Encrypt(fmt::format(R"({{"{}":0,"nr_user":0,"table_sys":0}})", table), kKey));
        const auto before = Tables(folder);
        Restart();
        M("nr_user");
        if (isSetAside) {
            ExpectMovedAndRead("earlier-survivor/", before);
            // Frees the name, so that the next case that is moved goes to earlier-survivor/ again
            // and not to a folder with a number.
            engine::DeleteFolder(folder + "earlier-survivor");
        } else {
            EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
            EXPECT_EQ(Tables(folder), before);
            engine::DeleteFile(PathOf(table));
        }
        EXPECT_THAT(engine::ListNames(folder), testing::Not(testing::Contains("earlier-survivor")));
    }
}

TEST_F(SetAside, IsJudgedOnTheSaveThatTheLastPassLeft) {
    Ask(CREATE_ROLE, Role());
    Restart();
    // A pass that a kill cut short after its marker brings the player's file back.
    const std::string player = ReadFile(PathOf("player"));
    // Lays out what a pass leaves when it is killed between its marker and the last step: the new
    // text waits as player.db.next, save.complete says that it is valid, and player.db itself is
    // not there.
    engine::MoveFile(PathOf("player"), PathOf("player") + ".next");
    WriteFile(folder + "save.complete", "");
    Restart();
    // The start must finish that pass before it looks for a player. In the other order player.db
    // would seem gone and the whole save would be moved aside.
    EXPECT_FALSE(M("player").IsNull());
    // Before a command, which would save the player anew.
    Wait();
    EXPECT_EQ(ReadFile(PathOf("player")), player);
    EXPECT_EQ(Login()["goods"].Count(), 3);
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
    EXPECT_FALSE(engine::NameExists(folder + "earlier-survivor"));
}

// Plays through three moves cut short. The first and the third go on in the folder they began,
// while the second finds its marker in a folder with tables of another survivor and takes a new
// one.
TEST_F(SetAside, AMoveCutShortGoesOnInItsFolderAndNeverOverAnotherSurvivorsTables) {
    PlayAndLoseThePlayer();
    const auto first = Tables(folder);
    // Cut short after every table with rows was moved: what is left holds none.
    WriteFile(folder + "earlier-survivor/moving", "");
    // Moves the tables that have rows and leaves the account, the list and those that decode to
    // nothing. What is left would not count as a survivor's save by itself, so only the marker
    // written above can tell the start to go on.
    for (const auto& [file, bytes] : first) {
        const bool isAccount = file == "nr_user.db" || file == "table_sys.db";
        if (!isAccount && !DecodeTable(bytes, false, kKey).IsNull()) {
            engine::MoveFile(folder + file, folder + "earlier-survivor/" + file);
        }
    }
    // Were nothing left to move, the start below would pass without showing that a move is taken
    // up again.
    ASSERT_THAT(Tables(folder), testing::Not(IsEmpty()));
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor/", first);

    // A survivor who played on after a move was cut short, as when player.db was put back at once.
    Ask(CREATE_ROLE, Role());
    Restart();
    engine::DeleteFile(PathOf("player"));
    const auto second = Tables(folder);
    // The marker now lies in a folder that already holds the first survivor's tables. Going on
    // there would put the second goods.db over the first, so the tables have to go to
    // earlier-survivor2/.
    WriteFile(folder + "earlier-survivor/moving", "");
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor2/", second);
    EXPECT_EQ(Tables(folder + "earlier-survivor/"), first);
    // Killed before the new survivor was made: only the last folder can be one that a move goes on in.
    Restart();
    M("player");
    // Nothing is told or moved here, although there is still no player and a marker was written
    // into earlier-survivor/ above.
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
    EXPECT_EQ(Tables(folder + "earlier-survivor/"), first);

    // Cut short after its first file.
    Ask(CREATE_ROLE, Role());
    Restart();
    engine::DeleteFile(PathOf("player"));
    const auto third = Tables(folder);
    // Writing the marker also makes the folder. The tables were copied to `third` before goods.db
    // is moved, so the check below asks for the moved file and the waiting ones together in one
    // folder.
    WriteFile(folder + "earlier-survivor3/moving", "");
    engine::MoveFile(PathOf("goods"), folder + "earlier-survivor3/goods.db");
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor3/", third);
}

// Replaces goods.db with something that cannot be read as a file, first a link to nothing and then
// a folder, and asks that the move does not even begin. A link that does lead to a file is moved
// like a table.
TEST_F(SetAside, ATableThatCannotBeReadLeavesTheWholeSaveAsItIsAndIsNamed) {
    PlayAndLoseThePlayer();
    const std::string goods = ReadFile(PathOf("goods"));
    const auto first = Tables(folder);
    const struct {
        std::function<void()> standIn;
        const char* textKey;
    } cases[] = {
        {[&] { symlink("nowhere.db", PathOf("goods").c_str()); }, "SAVE_UNREADABLE_LINK"},
        {[&] { WriteFile(PathOf("goods") + "/mine", "kept"); }, "SAVE_UNREADABLE_FOLDER"},
    };
    for (const auto& [standIn, textKey] : cases) {
        SCOPED_TRACE(textKey);
        // Finds the real goods.db in the first case alone. In the second there is nothing left to
        // delete, since the end of the first case removed what stood in for it.
        engine::DeleteFile(PathOf("goods"));
        standIn();
        const auto before = Tables(folder);
        // The second start has to say the same as the first, which shows that the first changed
        // nothing. Within one start two tables are asked for and one box is expected.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_THROW(M("player"), engine::FileError);
            EXPECT_THROW(M("mail"), engine::FileError);
            const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0].textKey, textKey);
            EXPECT_EQ(notices[0].name, PathOf("goods"));
            EXPECT_TRUE(notices[0].closesGame);
            EXPECT_TRUE(TableStore::TakeUnreadable());
            EXPECT_EQ(Tables(folder), before);
            EXPECT_FALSE(engine::NameExists(folder + "earlier-survivor"));
        }
        engine::DeleteFolder(PathOf("goods"));
    }
    // A link to a file elsewhere goes as the link, and what it reaches stays where it is.
    const std::string elsewhere = support::TestFolder() + "/elsewhere/goods.db";
    // Holds the same bytes as the goods.db that was there, so the tables read through the link
    // still equal `first`.
    WriteFile(elsewhere, goods);
    symlink(elsewhere.c_str(), PathOf("goods").c_str());
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor/", first);
    struct stat status {};
    // lstat looks at the link itself. stat would follow it and report a plain file, even if the
    // move had copied the contents.
    EXPECT_EQ(lstat((folder + "earlier-survivor/goods.db").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFile(elsewhere), goods);
}

TEST_F(SetAside, ThePlayersOwnFilesNamedAsTablesAreNeitherReadNorMovedWhileATableThatTheListNamesIs) {
    Ask(CREATE_ROLE, Role());
    Restart();
    const std::string elsewhere = support::TestFolder() + "/elsewhere/";
    engine::CreateFolder(elsewhere + "kept");
    // The player's own, of every kind.
    WriteFile(folder + "old.db", "my notes");
    // A folder whose name ends like a table's, with a file inside that has a real table's name.
    // Neither name may be taken for a table of this save.
    WriteFile(folder + "backup.db/goods.db", "my copy");
    ASSERT_EQ(symlink((elsewhere + "kept").c_str(), (folder + "kept.db").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (folder + "gone.db").c_str()), 0);
    const std::set<std::string> names = {"old.db", "backup.db", "kept.db", "gone.db"};
    // Looks at the four names alone, because the tables beside them change with the commands
    // below. Links are compared by where they lead and folders by the names in them.
    const auto players = [&] {
        auto standing = Standing(folder);
        std::erase_if(standing, [&](const auto& entry) { return !names.contains(entry.first); });
        return standing;
    };
    const auto before = players();
    // Without this, names that could not be made or listed would be absent before and after alike,
    // and the comparisons would still hold.
    ASSERT_EQ(before.size(), names.size());
    // A table of a later game, which only the list names.
    const Json list = Json::Parse(Decrypt(ReadFile(PathOf(TABLE_SYS)), kKey));
    // The list is what makes the difference between future.db and old.db: both are unknown to the
    // game, but the first is named in table_sys and so belongs to the save.
    list.Set("future", 0);
    WriteFile(PathOf(TABLE_SYS), Encrypt(list.Write(), kKey));
    WriteFile(PathOf("future"), Encrypt(R"([{"id":1}])", kKey));

    Restart();
    // old.db holds plain text that is no table, so a start that read it would have failed with
    // damage. The command after this one also has a pass run over the folder.
    EXPECT_EQ(Login()["goods"].Count(), 3);
    Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
    Wait();
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
    EXPECT_EQ(players(), before);

    engine::DeleteFile(PathOf("player"));
    auto lost = Tables(folder);
    // Tables picks up old.db by its ending, but that file is to stay where it is, so it is taken
    // out of what the move should bring. future.db has to be in it.
    lost.erase("old.db");
    ASSERT_TRUE(lost.contains("future.db"));
    Restart();
    M("player");
    // ExpectMovedAndRead cannot be used here: it asks that no .db file is left in the folder,
    // while old.db must be.
    const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].textKey, "SAVE_SET_ASIDE");
    EXPECT_EQ(Tables(folder + "earlier-survivor/"), lost);
    EXPECT_EQ(players(), before);
    Ask(CREATE_ROLE, Role());
    EXPECT_EQ(Login()["goods"].Count(), 3);
    Wait();
    EXPECT_EQ(players(), before);
}

TEST_F(SetAside, ADamagedTableListGoesAsideWithTheRest) {
    PlayAndLoseThePlayer();
    // While a player is there, a table_sys that cannot be decoded stops each command. Without a
    // player it is one more damaged table, and the start moves it with the others and begins a new
    // list.
    WriteFile(PathOf(TABLE_SYS), "not hex");
    const auto lost = Tables(folder);
    Restart();
    M("player");
    ExpectMovedAndRead("earlier-survivor/", lost);
    Ask(CREATE_ROLE, Role());
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SetAside, OntoAnotherFileSystemTheTablesAreCopiedAcrossWholeWhereverAKillComes) {
    // Has no slash at its end, unlike elsewhere, because the name itself is a link here:
    // read_symlink needs the link's own name, and a slash would lead through it to the folder.
    const std::string aside = folder + "earlier-survivor", elsewhere = support::TestFolder() + "/elsewhere/";
    engine::CreateFolder(elsewhere + "other-disk");
    ASSERT_EQ(symlink((elsewhere + "other-disk").c_str(), aside.c_str()), 0);
    PlayAndLoseThePlayer();
    // A table that is a link goes across as the link.
    engine::MoveFile(PathOf("goods"), elsewhere + "goods.db");
    ASSERT_EQ(symlink((elsewhere + "goods.db").c_str(), PathOf("goods").c_str()), 0);
    // A file goes across with its mode, owner and group; only root may give it to another user.
    const bool isRoot = geteuid() == 0;
    // 02640 is the set-group-ID bit with read and write for the owner and read for the group, a
    // mode that a newly made file would not get by itself. Anyone but root keeps the owner and
    // group they have, so the check still runs, with less to tell apart.
    const support::FileAttributes kept{02640, isRoot ? 4321 : geteuid(), isRoot ? 5432 : getegid()};
    ASSERT_EQ(chown(PathOf("player_map").c_str(), kept.owner, kept.group), 0);
    // Comes after chown, which may clear the set-group-ID bit of a file.
    ASSERT_EQ(chmod(PathOf("player_map").c_str(), kept.mode), 0);
    const auto lost = Tables(folder);
    int operation = 1;
    // Each round cuts the move off one operation later, checks what lies in both places, lets a
    // start finish the move and then puts the tables back. The last round is the one whose fault
    // was not reached.
    for (;; ++operation) {
        SCOPED_TRACE(operation);
        bool happened = false;
        {
            // Lives for the inner block alone, so the tables can be moved back at the end of the
            // round without it.
            const engine::CrossDeviceFault otherDisk(aside);
            Restart();
            // As a kill: nothing more is done to the files.
            happened = OpenFailingAt(operation, FileFault::Lasting::FromThenOn);
            auto both = Tables(folder);
            for (const auto& [table, bytes] : Tables(aside + "/")) {
                // emplace leaves an entry that is there already and answers it. A table found in
                // both places is therefore compared with the bytes in the folder, and a copy half
                // written under its final name would differ. A table found only in the new place
                // is compared with itself here and with the original in the check after the loop.
                EXPECT_EQ(both.emplace(table, bytes).first->second, bytes) << table << " in two places as one";
            }
            EXPECT_EQ(both, lost);
            Restart();
            M("player");
            ExpectMovedAndRead("earlier-survivor/", lost);
        }
        EXPECT_EQ(support::AttributesOf(aside + "/player_map.db"), kept);
        EXPECT_EQ(std::filesystem::read_symlink(aside), elsewhere + "other-disk");
        EXPECT_EQ(std::filesystem::read_symlink(aside + "/goods.db"), elsewhere + "goods.db");
        for (const auto& table : lost) engine::MoveFile(aside + "/" + table.first, folder + table.first);
        if (!happened) break;
    }
    // The number of the last round is above that of the operations done. With ten tables, for
    // example, it must be past 20, so at least two operations for each table were cut off in turn.
    EXPECT_GT(operation, 2 * static_cast<int>(lost.size()));
}

TEST_F(SetAside, InAStickyFolderATableOfAnotherUserKeepsTheWholeSaveWhereItIsAndIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave the player a table of another user";
    PlayAndLoseThePlayer();
    const auto first = Tables(folder);
    // After tables of the player's own, which would have moved first.
    LeaveInAStickyFolder(PathOf("player_map"));
    {
        // Ends with the block, so the folder is deleted below by root again.
        const AsAnotherUser player;
        Restart();
        ExpectStoppedAtStickyFile(PathOf("player_map"));
        // No table has moved, not even one that the other user could move, so the start must find
        // the one that is held before it moves the first.
        EXPECT_EQ(Tables(folder), first);
        EXPECT_FALSE(engine::NameExists(folder + "earlier-survivor"));
        support::TakeErrors();
    }
    engine::DeleteFolder(folder);
}

TEST_F(SetAside, AMoveThatFailsLeavesNoEmptyFolderAndSaysWhatMoved) {
    PlayAndLoseThePlayer();
    const auto first = Tables(folder);
    const std::string aside = folder + "earlier-survivor/";
    // Tells two endings apart. If nothing moved, the save is whole in its folder and no new folder
    // stays behind; otherwise the box names the new folder, and the tables of both places together
    // are the ones there were.
    const auto expectFailure = [&](const std::string& textKey) {
        const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].textKey, textKey);
        EXPECT_TRUE(notices[0].closesGame);
        EXPECT_TRUE(TableStore::TakeUnreadable());
        if (textKey == "SAVE_NOT_OPENED_DISK_FULL") {
            EXPECT_EQ(Tables(folder), first) << "nothing moved";
            EXPECT_FALSE(engine::NameExists(folder + "earlier-survivor"));
        } else {
            EXPECT_EQ(notices[0].name, aside);
            auto both = Tables(folder);
            // merge adds the tables that the folder no longer has and leaves those it still has.
            // The union equals `first` only if none was lost on the way.
            both.merge(Tables(aside));
            EXPECT_EQ(both, first) << "each is in one place or the other";
        }
    };
    int operation = 1;
    for (;; ++operation) {
        SCOPED_TRACE(operation);
        Restart();
        // Kept apart because a start may meet the fault and still go through. The loop ends on the
        // fault that did not come, not on the start that worked.
        bool isFailed = false, happened = false;
        {
            const FileFault fullDisk(operation);
            try {
                M("player");
            } catch (const engine::FileError&) {
                isFailed = true;
            }
            happened = fullDisk.Happened();
        }
        if (isFailed) {
            // The place of the tables decides which text to expect: if they all are still in the
            // folder, nothing was set aside, and if even one has gone, part of the save was.
            expectFailure(Tables(folder) == first ? "SAVE_NOT_OPENED_DISK_FULL" : "SAVE_PART_SET_ASIDE_DISK_FULL");
            // The next start goes on with the move in the same folder.
            Restart();
            M("player");
        }
        ExpectMovedAndRead("earlier-survivor/", first);
        // Also deletes the folder, so the next round begins without one, as the check for no
        // folder left behind needs.
        MoveBack("earlier-survivor/", first);
        if (!happened) break;
    }
    EXPECT_GT(operation, static_cast<int>(first.size()));

    // A disk that stays full, for start after start.
    for (int start = 0; start < 2; ++start) {
        Restart();
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        EXPECT_THROW(M("player"), engine::FileError);
        expectFailure("SAVE_NOT_OPENED_DISK_FULL");
    }
    // What a kill left after the folder was made, before its marker was.
    for (const std::string leftOver : {"", "moving.new"}) {
        SCOPED_TRACE(leftOver);
        engine::CreateFolder(aside);
        if (!leftOver.empty()) WriteFile(aside + leftOver, "");
        Restart();
        M("player");
        ExpectMovedAndRead("earlier-survivor/", first);
        EXPECT_FALSE(engine::NameExists(folder + "earlier-survivor2"));
        MoveBack("earlier-survivor/", first);
    }
}

TEST_F(SetAside, AFolderIsMovedIntoOnlyWhenItHoldsNothingOfAnyoneAndAFailedMoveTakesBackOnlyWhatItMade) {
    const std::string aside = folder + "earlier-survivor";
    const std::string elsewhere = support::TestFolder() + "/elsewhere/";
    WriteFile(elsewhere + "kept/goods.db", "kept");
    engine::CreateFolder(elsewhere + "empty");
    // takesTheMove says where the tables have to go: true means earlier-survivor/ itself, false
    // that it holds something or is no folder to move into, so that earlier-survivor2/ is made.
    const struct {
        const char* what;
        std::function<void()> standIn;
        bool takesTheMove;
    } cases[] = {
        // As an earlier survivor's tables that were links, relative to the folder above.
        {"links that lead nowhere",
         [&] {
             // The links have the names of tables and lead nowhere. A check that opened the files,
             // or asked whether they exist, would follow them and find the folder empty, and the
             // move would then replace them.
             for (const char* table : {"goods.db", "player_map.db", "mail.db"}) {
                 symlink((std::string("../../tables/") + table).c_str(), (aside + "/" + table).c_str());
             }
         },
         false},
        {"a link to a file", [&] { symlink((elsewhere + "kept/goods.db").c_str(), (aside + "/goods.db").c_str()); },
         false},
        {"a link to a folder", [&] { symlink((elsewhere + "kept").c_str(), (aside + "/kept").c_str()); }, false},
        {"an empty folder", [&] { engine::CreateFolder(aside + "/old"); }, false},
        {"a file", [&] { WriteFile(aside + "/notes.txt", "mine"); }, false},
        {"itself a file",
         [&] {
             // The loop has already made an empty folder of this name, which has to go before a
             // file can stand in its place. The cases that make a link of the name do the same.
             engine::DeleteFolder(aside);
             WriteFile(aside, "mine");
         },
         false},
        {"itself a link to nothing",
         [&] {
             engine::DeleteFolder(aside);
             symlink((elsewhere + "gone").c_str(), aside.c_str());
         },
         false},
        // What a kill left, and a link to a folder elsewhere, as on another disk.
        {"nothing", [] {}, true},
        {"itself a link to an empty folder",
         [&] {
             engine::DeleteFolder(aside);
             symlink((elsewhere + "empty").c_str(), aside.c_str());
         },
         true},
    };
    // The folder itself, which is never removed or replaced.
    const auto itself = [&] {
        // Passing an error code keeps read_symlink from throwing for a path that is no link, so
        // the same call also asks whether it is one.
        std::error_code isNoLink;
        const std::filesystem::path target = std::filesystem::read_symlink(aside, isNoLink);
        if (!isNoLink) return "a link to " + target.string();
        if (engine::FolderExists(aside)) return std::string("a folder");
        return engine::FileExists(aside) ? "a file: " + ReadFile(aside) : std::string("nothing");
    };
    for (const auto& [what, standIn, takesTheMove] : cases) {
        SCOPED_TRACE(what);
        // Ends the run of the case before, so that no pass of it writes into the folder while it
        // is cleared.
        Restart();
        engine::DeleteFolder(folder);
        engine::CreateFolder(aside);
        standIn();
        const auto held = Standing(folder + "earlier-survivor/");
        const std::string name = itself();
        PlayAndLoseThePlayer();
        const auto lost = Tables(folder);
        const std::string movedTo = takesTheMove ? "earlier-survivor/" : "earlier-survivor2/";
        int operation = 1;
        for (;; ++operation) {
            SCOPED_TRACE(operation);
            Restart();
            const bool happened = OpenFailingAt(operation);
            EXPECT_EQ(itself(), name);
            // When the tables go elsewhere, the folder has to stay as it was whatever failed. When
            // they go into it, that holds only while no table has left, and then a failed start
            // must have taken back its own marker.
            const bool isUntouched = !takesTheMove || Tables(folder) == lost;
            if (isUntouched) {
                EXPECT_EQ(Standing(folder + "earlier-survivor/"), held);
            }
            Restart();
            M("player");
            ExpectMovedAndRead(movedTo, lost);
            EXPECT_EQ(itself(), name);
            if (!takesTheMove) {
                EXPECT_EQ(Standing(folder + "earlier-survivor/"), held);
            }
            for (const auto& table : lost) engine::MoveFile(folder + movedTo + table.first, folder + table.first);
            // Deletes only the folder that the move made. When the tables went into
            // earlier-survivor/, moving them back empties it, and the folder or link itself has to
            // stay for the next round.
            if (!takesTheMove) engine::DeleteFolder(folder + movedTo);
            if (!happened) break;
        }
        EXPECT_GT(operation, static_cast<int>(lost.size()));
    }
}

TEST_F(SaveFiles, APlayerTableSetsItsSaveAsideOnlyWhenItHoldsNoPlayer) {
    Ask(CREATE_ROLE, Role());
    Restart();
    const auto played = Files();
    // Sets a player's table that can be read but holds nothing against one that cannot be read.
    // The first means that there is no survivor, so the save is moved; the second may still hide
    // one, so nothing is touched.
    const struct {
        std::string_view what;
        std::string player;
        bool isListed;
        bool isSetAside;
    } cases[] = {{"a record whose last member was taken", Encrypt("", kKey), true, true},
                 {"an empty record", Encrypt("{}", kKey), true, true},
                 {"an empty list", Encrypt("[]", kKey), true, true},
                 {"an older save's plain empty record", "{}", false, true},
                 {"plain text in a table written as cipher text", "{}", true, false},
                 {"damaged", "not hex", true, false}};
    for (const auto& [what, player, isListed, isSetAside] : cases) {
        SCOPED_TRACE(what);
        Restart();
        Put(played);
        WriteFile(PathOf("player"), player);
        // Without the list the same "{}" is read as an older save's plain text and holds no
        // player. With the list it is plain text where cipher text belongs, which is damage.
        if (!isListed) engine::DeleteFile(PathOf(TABLE_SYS));
        const auto before = Files();
        if (isSetAside) {
            EXPECT_TRUE(M("player").IsNull());
            const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
            ASSERT_EQ(notices.size(), 1);
            EXPECT_EQ(notices[0].textKey, "SAVE_SET_ASIDE");
            EXPECT_EQ(ReadFile(Folder() + "earlier-survivor/player.db"), player);
            EXPECT_EQ(Login().Count(), 1) << "no role";
            Ask(CREATE_ROLE, Role());
            EXPECT_EQ(Login()["goods"].Count(), 3);
        } else {
            EXPECT_THAT(FailureOf("player"), HasSubstr(PathOf("player")));
            EXPECT_THROW(Ask(CREATE_ROLE, Role()), Error);
            Wait();
            // Compares every file under the folder, so it also shows that no folder for tables set
            // aside was made.
            EXPECT_EQ(Files(), before);
        }
    }
}

TEST_F(SaveFiles, ATableThatASaveWithAPlayerHadAndLostIsToldAndNothingOfTheSaveIsWritten) {
    Ask(CREATE_ROLE, Role());
    Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
    Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
    Restart();
    const auto played = Files();
    const std::string listed = Decrypt(ReadFile(PathOf(TABLE_SYS)), kKey);
    // The loop below goes by the list. These names make sure that the commands above did write the
    // tables that matter, or the loop would pass over them unnoticed.
    for (const std::string_view written : {"goods", "player_map", "player_task", "autoId", "pnewstep"}) {
        EXPECT_THAT(listed, HasSubstr(fmt::format(R"("{}":0)", written)));
    }
    for (const auto& [name, zero] : Json::Parse(listed).Members()) {
        // A save whose player's file is gone is set aside.
        if (name == "player") continue;
        SCOPED_TRACE(name);
        Restart();
        Put(played);
        // The list names itself, so one round deletes table_sys.db and has to end in the same box
        // as the others.
        engine::DeleteFile(PathOf(name));
        const auto before = Files();
        // Both logins and the command after them fail, yet one box is expected: the failure is
        // told at its first use and kept for the rest of the run.
        for (int use = 0; use < 2; ++use) EXPECT_THROW(Login(), engine::FileError);
        EXPECT_THROW(Ask<CCMD30001>(UPDATE_NEW_STEP, "2"), engine::FileError);
        const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].textKey, "SAVE_UNREADABLE_GONE");
        EXPECT_EQ(notices[0].name, PathOf(name));
        EXPECT_TRUE(notices[0].closesGame);
        const std::optional<engine::FileError> unreadable = TableStore::TakeUnreadable();
        EXPECT_EQ(unreadable ? unreadable->path : "", PathOf(name));
        Restart();
        // Restart ends the run that failed. Had that run treated the table as a new one, an empty
        // file would now lie in its place.
        EXPECT_EQ(Files(), before) << "nothing written in its place";
    }

    // Tables that the save never wrote are new, as those of a game older than the table are.
    Restart();
    Put(played);
    engine::DeleteFile(PathOf("mail"));
    engine::DeleteFile(PathOf(TABLE_SYS));
    // The player's table and the goods go back to plain text and the list is gone, as in a save
    // from before there was one. A table without a file then counts as not yet written, and the
    // login goes through.
    for (const std::string_view table : {"player", "goods"})
        WriteFile(PathOf(table), Decrypt(played.at(std::string(table) + ".db"), kKey));
    EXPECT_EQ(Login()["goods"].Count(), 3);
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
}

TEST_F(SaveFiles, ANewRowNeverTakesAnIdThatARowHoldsWhateverTheCountSays) {
    Ask(CREATE_ROLE, Role());
    Login();
    PostMail("1|5");
    // The attributes of an item sold still name it.
    M("goods_attribute")
        .AddData({{"player_id", 0}, {"gid", 40}, {"type", "1"}, {"fieldname", "hp"}, {"fieldvalue", 1}}, true);
    Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
    Restart();
    const auto played = Files();
    const auto ids = [](std::string_view table) {
        std::vector<int> ids;
        for (const Row& row : M(table)) ids.push_back(row.Int("id"));
        return ids;
    };
    // Two states of the counts that are behind the rows: none at all, and counts lower than the
    // ids in use. Ids taken from the counts alone would meet rows that exist.
    for (const std::string counts : {Encrypt("", kKey), Encrypt(R"({"goods":1,"mail":0})", kKey)}) {
        Restart();
        Put(played);
        WriteFile(PathOf("autoId"), counts);
        const int wielded = M("goods").At(0).Int("id");
        const std::vector<int> items = ids("goods"), mails = ids("mail");
        const int item = Give(M("goods").At(0).Int("goods_id"));
        EXPECT_THAT(items, testing::Not(testing::Contains(item)));
        // No item has the id 40, but the row added to goods_attribute still names it. An item
        // given that id would take over the attributes of the one sold.
        EXPECT_GT(item, 40);
        EXPECT_THAT(mails, testing::Not(testing::Contains(PostMail(""))));
        EXPECT_EQ(M("goods").where({{"id", wielded}}).select().Count(), 1);
        EXPECT_EQ(Item(wielded).Int("location"), ON_EQUIP) << "the gun worn is the row of its id";
    }
}

TEST_F(SaveFiles, ADamagedFileIsReportedWithItsPathAndLeftAlone) {
    Ask(CREATE_ROLE, Role());
    Restart();
    const std::string whole = ReadFile(PathOf("goods"));
    // Damage at each layer of reading. 32 digits are 16 bytes, two whole DES blocks, so the length
    // alone gives nothing away, while leaving out two digits breaks the blocks. Then come text
    // that is not hex, JSON that does not end, a number in place of a table, and a list whose row
    // is a number.
    for (const std::string& damaged : {whole.substr(0, 32), whole.substr(2), std::string("not hex"),
                                       Encrypt("[{", kKey), Encrypt("17", kKey), Encrypt("[1]", kKey)}) {
        WriteFile(PathOf("goods"), damaged);
        EXPECT_THAT(FailureOf("goods"), HasSubstr(PathOf("goods")));
        EXPECT_THROW(Login(), Error);
        EXPECT_THROW(Ask<CCMD30001>(UPDATE_NEW_STEP, "1"), Error) << "nothing is played on a save read in part";
        Wait();
        EXPECT_EQ(ReadFile(PathOf("goods")), damaged);
    }
    // No restart is needed: a damaged file is read again at the next use, so the login works as
    // soon as the bytes are right.
    WriteFile(PathOf("goods"), whole);
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SaveFiles, AnEmptyFileOfASavedTableIsDamageWhileAMissingOneIsNew) {
    Ask(CREATE_ROLE, Role());
    Restart();
    for (const std::string table : {"player", "table_sys"}) {
        const std::string whole = ReadFile(PathOf(table));
        // Nothing, blanks, a byte-order mark, and both. For a table that is not listed such a file
        // means no rows, but what a pass writes for a table has cipher text in it even when the
        // table is empty.
        for (const std::string empty : {"", " \r\n\t", "\xEF\xBB\xBF", "\xEF\xBB\xBF \n"}) {
            SCOPED_TRACE(testing::PrintToString(empty));
            WriteFile(PathOf(table), empty);
            Restart();
            // Asks for the player in both rounds. In the second the file at fault is table_sys.db,
            // and the message has to name that one and not the table asked for.
            EXPECT_THAT(FailureOf("player"), HasSubstr(PathOf(table)));
            EXPECT_THROW(Ask(CREATE_ROLE, Role("Bo")), Error);
            Wait();
            EXPECT_EQ(ReadFile(PathOf(table)), empty);
        }
        WriteFile(PathOf(table), whole);
    }
    engine::DeleteFile(PathOf("player"));
    Restart();
    EXPECT_TRUE(M("player").IsNull());
}

TEST_F(SaveFiles, AStartSettlesTheLastPassAndClearsWhatAKillLeftHalfWritten) {
    Ask(CREATE_ROLE, Role());
    Restart();
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    const std::string older = ReadFile(PathOf("player")), newer = Encrypt(R"({"id":7})", kKey);
    // The marker decides about player.db.next. Without it the pass was not complete, and the older
    // player stays; with it the start puts the new text in place, and the player reads {"id":7}.
    for (const bool isMarked : {false, true}) {
        SCOPED_TRACE(isMarked);
        WriteFile(PathOf("player") + ".next", newer);
        for (const std::string stray : {PathOf("goods") + ".next.new", PathOf("mail") + ".next.new"}) {
            WriteFile(stray, "half");
        }
        WriteFile(folder + "save.complete.new", "");
        if (isMarked) WriteFile(folder + "save.complete", "");
        Restart();
        EXPECT_EQ(M("player").ToJson(), isMarked ? R"({"id":7})" : Decrypt(older, kKey));
        // Holds for both rounds: the .next file was used or thrown away, the half-written
        // .next.new files and the marker are gone, and just the tables are left.
        EXPECT_THAT(engine::ListFiles(folder), testing::Each(testing::EndsWith(".db")));
    }
}

TEST_F(SaveFiles, AFightThatADamagedFileKeepsFromStartingCostsNoEnergy) {
    Ask(CREATE_ROLE, Role());
    Restart();
    // Reading the energy opens the tables before the file is damaged, so the failure comes in the
    // middle of the fight's command and not at the start.
    const int energy = Held("energy");
    // As a sync tool might, once the tables are open.
    WriteFile(PathOf("player_fuben"), "not hex");
    EXPECT_THROW(Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1), Error);
    engine::DeleteFile(PathOf("player_fuben"));
    EXPECT_EQ(Held("energy"), energy);
    Wait();
    Restart();
    // Asked again after a restart, since the energy could have been put right in memory while a
    // pass had already written the lower value.
    EXPECT_EQ(Held("energy"), energy) << "nor was any of it saved";
}

TEST_F(SaveFiles, ACommandThatFailsForAnyCauseKeepsNothingInMemoryOrOnDisk) {
    Ask(CREATE_ROLE, Role());
    Login();
    auto& user = Loomkit::DBUserManager::Instance();
    // The user's data is stored apart from the tables. The value 5 saved here has to be there
    // after each failed command, which shows that this store is taken back as well.
    user.DataBase().PlayADTimes = 5;
    user.SaveDataBase();
    const auto gun = [](int id) { return GoodsListManage::Instance().getBasicGood(id); };
    // Copies of the texts, because the second cause changes the goods' own records. Those belong
    // to the content and not to the tables, so the test puts them back itself after each round.
    const std::string parts[] = {gun(kRifle)->initParts, gun(kShotgun)->initParts};
    // Each draw is paid with friendship points, which are saved at once, and gives a gun before it fails.
    const struct {
        const char* cause;
        std::function<void()> breakIt;
        /// What the failure says.
        std::string says;
    } causes[] = {
        // Put past the reader of the file, as a rule could: the failure names the file that holds the player.
        {"a value that the reply cannot carry", [] { Player().Set("exp_lim", 0.5); }, PathOf("player")},
        {"a part that the content lacks",
         [&] {
             for (const int id : {kRifle, kShotgun}) gun(id)->initParts = "200,999";
         },
         "missing"},
    };
    for (const auto& [cause, breakIt, says] : causes) {
        SCOPED_TRACE(cause);
        // A command and a wait bring whatever the round before left in memory to the disk, so the
        // files and tables copied next agree with each other.
        Ask(GET_GOODS_LIST);
        Wait();
        const auto files = Files();
        const auto tables = AllTables();
        breakIt();
        try {
            Ask<CCMD15300>(BET_GOODS, 2, 1, 0);
            ADD_FAILURE() << "nothing was thrown";
        } catch (const std::exception& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(says));
        }
        gun(kRifle)->initParts = parts[0];
        gun(kShotgun)->initParts = parts[1];
        EXPECT_EQ(user.DataBase().PlayADTimes, 5);
        // The tables were copied before breakIt ran, so the fraction that it put into the player
        // has to be gone too, along with the gun and the price.
        EXPECT_EQ(AllTables(), tables);
        Ask(GET_GOODS_LIST);
        Wait();
        EXPECT_EQ(Files(), files) << "the next save writes none of it";
    }
}

TEST_F(SaveFiles, ACommandThatFailsKeepsWhatTheCommandsBeforeItDidThoughTheirSaveIsStillBeingWritten) {
    Ask(CREATE_ROLE, Role());
    Login();
    // A large bag makes a long pass, which is still being written when the failing command reads the files again.
    Player().Set("cell_num", 400);
    // The bag was made larger first, to 400 places, so that the 300 hats fit.
    BaseModle::GiveGoods(kHat, 1, 300);
    Ask(GET_GOODS_LIST);
    Wait();
    // BuyThenFailADraw does not wait between the purchase and the draw, so the failure can meet
    // the pass at a different point each time. Three rounds give it more chances.
    for (int round = 0; round < 3; ++round) {
        const auto bought = BuyThenFailADraw();
        EXPECT_EQ(AllTables(), bought) << "round " << round;
    }
}

TEST_F(SaveFiles, ACommandThatFailsOnAFullDiskKeepsWhatTheCommandsBeforeItDidThatNoPassCouldWrite) {
    Ask(CREATE_ROLE, Role());
    Login();
    Ask(GET_GOODS_LIST);
    Wait();
    std::map<std::string, std::string> bought;
    {
        // No operation works inside this block, so the purchase exists in memory alone. Going back
        // to what the files hold would lose it, and the failed draw must return to the state that
        // the purchase left.
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        bought = BuyThenFailADraw();
        EXPECT_EQ(AllTables(), bought) << "the purchase stays, though its pass could not write it";
        // The pass fails while the disk is full.
        Wait();
    }
    EXPECT_TRUE(support::TakeError("could not be saved"));
    // The disk works again, and this command changes nothing itself. Its pass has to write the
    // purchase that the one before could not.
    Ask(GET_GOODS_LIST);
    Restart();
    EXPECT_EQ(AllTables(), bought) << "and the next pass writes it";
}

TEST_F(SaveFiles, ACommandThatFailsSendsNothingThatItWouldHaveSent) {
    Ask(CREATE_ROLE, Role());
    Login();
    constexpr int kManualRow = 3;
    Give(kManual, 1, 2);
    Ask(GET_GOODS_LIST);
    NetManager& net = NetManager::Instance();
    // The number that the next request would get. It stays the same as long as no request is made,
    // so comparing it shows that nothing was sent, without a server to answer.
    const RequestId before = net.NextRequest();
    // Read by the reply's check, after the manuals have taken the survivor a level up.
    Player().Set("sex", 0.5);
    EXPECT_ANY_THROW(Ask<CCMD15030>(USE_DAOJU, kManualRow, 3));
    EXPECT_EQ(net.NextRequest(), before) << "nothing of what the level unlocks";
    // Nor the purchase that a shop passes on to the game server once it is paid for here.
    net.HTTP_CMD_URL = "http://127.0.0.1:9/";
    // Set a second time because the failed command above took the first one back along with its
    // own changes.
    Player().Set("sex", 0.5);
    EXPECT_ANY_THROW(Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kRemoteOffer));
    net.HTTP_CMD_URL.clear();
    EXPECT_EQ(net.NextRequest(), before) << "nothing of the purchase";
    // Uses the same row and the same number of manuals as the failed command, so that one cannot
    // have used them up. It goes through without the sex being put right here.
    EXPECT_EQ(Ask<CCMD15030>(USE_DAOJU, kManualRow, 3)["new_level"].ToInt(), 2);
    EXPECT_GT(net.NextRequest(), before) << "what a command that goes through sends goes";
}

TEST_F(SaveFiles, AWrongKeyOpensNothingAndIsNeverShown) {
    Ask(CREATE_ROLE, Role());
    Wait();
    const std::string player = ReadFile(PathOf("player"));
    // The first key has the right length and fails when table_sys is decoded, so the message names
    // that file. The second is too short to be used at all, and the message names the setting.
    // Neither message may contain the key.
    for (const auto& [key, complaint] : {std::pair{"otherkey", PathOf("table_sys")}, {"tiny", "table_key"}}) {
        engine::settings::SetString("table_key", key);
        Restart();
        EXPECT_THAT(FailureOf("player"), testing::AllOf(HasSubstr(complaint), testing::Not(HasSubstr(key))));
        EXPECT_THROW(Ask(CREATE_ROLE, Role()), Error);
    }
    Restart();
    EXPECT_EQ(ReadFile(PathOf("player")), player);
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsToldOnceInABoxThatClosesTheGameAndIsLeftAsItIs) {
    Ask(CREATE_ROLE, Role());
    Restart();
    // Whether this save has the table's file yet or not.
    for (const auto& [table, others, fields] : GameTables()) {
        SCOPED_TRACE(table);
        const std::string path = PathOf(table);
        // Empty when this save has not written the table yet. The file is put back at the end only
        // if there was one, so later rounds do not see a table that the save never had.
        const std::optional<std::string> bytes = engine::ReadFileIfExists(path);
        engine::DeleteFile(path);
        // Writing a file below the table's path makes a folder of that name, which can be listed
        // but not read as a file.
        WriteFile(path + "/mine", "kept");
        Restart();
        for (int use = 0; use < 2; ++use) EXPECT_THROW(M(table), engine::FileError);
        const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
        ASSERT_EQ(notices.size(), 1) << "told once, since the game closes after it";
        EXPECT_EQ(notices[0].textKey, "SAVE_UNREADABLE_FOLDER");
        EXPECT_EQ(notices[0].name, path);
        EXPECT_EQ(notices[0].reason, "Is a directory");
        EXPECT_TRUE(notices[0].closesGame);
        const std::optional<engine::FileError> unreadable = TableStore::TakeUnreadable();
        EXPECT_EQ(unreadable ? unreadable->path : "", path);
        // Ends the failed run. No table is used between here and the next round, so the folder can
        // be replaced by the file again before the next start looks at it.
        Restart();
        EXPECT_EQ(ReadFile(path + "/mine"), "kept");
        engine::DeleteFolder(path);
        if (bytes) WriteFile(path, *bytes);
    }
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SaveFiles, EveryTableIsReadByTheFirstCommandSoThatOneThatCannotBeIsToldAtTheStart) {
    Ask(CREATE_ROLE, Role());
    // As a save that has been played everywhere has them, the fight's among them, which only a fight reads.
    for (const GameTable& table : GameTables()) M(table.name).Save();
    // The rows were saved outside a command, so the pass has to be started by hand for the files
    // to be written.
    TableStore::Instance().StartSavePass();
    Restart();
    // Two things that cannot be read as a file and one that can be read but is damaged. The first
    // two give a box that closes the game, the last an error to whoever sent the command.
    enum class Stage { Folder, Link, Empty };
    for (const auto& [table, others, fields] : GameTables()) {
        const std::string path = PathOf(table);
        const std::string bytes = ReadFile(path);
        for (const Stage stage : {Stage::Folder, Stage::Link, Stage::Empty}) {
            SCOPED_TRACE(fmt::format("{}, {}", table, static_cast<int>(stage)));
            engine::DeleteFile(path);
            if (stage == Stage::Folder) WriteFile(path + "/mine", "kept");
            if (stage == Stage::Link) {
                ASSERT_EQ(symlink("gone.db", path.c_str()), 0);
            }
            if (stage == Stage::Empty) WriteFile(path, "");
            Restart();
            try {
                // This command needs just the account, yet it has to fail for whichever table is
                // at fault. Otherwise a table that only a fight reads would be found out in the
                // middle of play.
                Ask<CCMD90000>(GET_ACCOUNT, "device");
                ADD_FAILURE() << "the first command was answered";
            } catch (const engine::Error& error) {
                EXPECT_THAT(error.what(), HasSubstr(path));
            }
            const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
            if (stage == Stage::Empty) {
                // Damage is told by whoever sent the command, and the file is read again at the next.
                EXPECT_THAT(notices, IsEmpty());
                EXPECT_THROW(Ask<CCMD90000>(GET_ACCOUNT, "device"), engine::DamagedFile);
            } else {
                ASSERT_EQ(notices.size(), 1);
                EXPECT_EQ(notices[0].textKey,
                          stage == Stage::Folder ? "SAVE_UNREADABLE_FOLDER" : "SAVE_UNREADABLE_LINK");
                EXPECT_EQ(notices[0].name, path);
                EXPECT_TRUE(TableStore::TakeUnreadable());
            }
            Wait();
            // Serves for the folder, the link and the empty file alike, so that the path is free
            // before the real bytes are written.
            engine::DeleteFolder(path);
            WriteFile(path, bytes);
        }
    }
    Restart();
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SaveFiles, ATableThatOnlyTheListNamesIsReadByTheFirstCommandToo) {
    Ask(CREATE_ROLE, Role());
    // As another version of the game writes a table that this one has no use for.
    M("later_table").AddData({{"id", 1}}, true);
    TableStore::Instance().StartSavePass();
    Wait();
    // Written after the wait, or the pass could still put its own text over the damage.
    WriteFile(PathOf("later_table"), "not hex");
    Restart();
    try {
        Ask<CCMD90000>(GET_ACCOUNT, "device");
        ADD_FAILURE() << "the first command was answered";
    } catch (const engine::DamagedFile& damage) {
        EXPECT_EQ(damage.path, PathOf("later_table"));
    }
    EXPECT_EQ(ReadFile(PathOf("later_table")), "not hex");
}

TEST_F(SaveFiles, AFolderThatCannotBeMadeReadyIsToldAsAFileNotWritten) {
    Ask(CREATE_ROLE, Role());
    Restart();
    // A pass that a kill cut short after its marker, whose file cannot take the table's place now.
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    // The file to put in place has the same bytes as player.db. What fails below is putting it
    // there, not reading it.
    WriteFile(PathOf("player") + ".next", ReadFile(PathOf("player")));
    WriteFile(folder + "save.complete", "");
    const auto failureOfPlayer = [] {
        try {
            M("player");
        } catch (const engine::FileError& error) {
            return std::pair(error.path, error.kind);
        }
        return std::pair(std::string(), engine::FileError::Kind::Other);
    };
    {
        // Lasts for this block alone. The check after it finds the same error with the files
        // working again, which shows that the failure is remembered and not met anew.
        const FileFault fullDisk(1);
        EXPECT_EQ(failureOfPlayer(), std::pair(PathOf("player"), engine::FileError::Kind::DiskFull));
    }
    const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].textKey, "SAVE_NOT_OPENED_DISK_FULL");
    EXPECT_EQ(notices[0].name, PathOf("player"));
    EXPECT_TRUE(TableStore::TakeUnreadable());
    // The game closes after that box, so until then every table keeps failing as it said, though the disk has room now.
    EXPECT_EQ(failureOfPlayer(), std::pair(PathOf("player"), engine::FileError::Kind::DiskFull));
    // The new text and the marker have to stay, since they are what a later start needs to finish
    // the pass.
    EXPECT_TRUE(engine::FileExists(PathOf("player") + ".next"));
    EXPECT_TRUE(engine::FileExists(folder + "save.complete"));
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
}

// Tests of writing the tables, with a survivor ready in each. They cause a failure during a pass
// and look at the files, the boxes and the state that the next start finds.
class SavePass : public LocalServerTest {
protected:
    /// The boxes that a pass and a frame bring.
    std::vector<std::string> PassAndTell() const {
        // A pass writes nothing when nothing changed, so the gold is raised to give it work, and
        // the command after it starts the pass.
        Player().Add("gold", 1);
        Ask(GET_ALL_TASK);
        TableStore::Instance().WaitForSaves();
        engine::Loop::RunFrame(0);
        std::vector<std::string> messages;
        // Taking the boxes out empties the list, so the next call answers only those that are new.
        for (const auto& box : std::exchange(game->hud->boxes, {})) messages.push_back(box.message);
        return messages;
    }

    /// Buys a rifle with the files failing from one operation on, for each operation in turn, and restarts after each:
    /// the tables are as they were before the purchase or after it, and `check` holds.
    void ExpectEachCutWhole(const std::function<void()>& check) {
        std::set<bool> outcomes;
        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(operation);
            // Each round buys again, so the gold and the room in the bag are set anew. The wait
            // below lets this be written first, and the operations counted from 1 are then those
            // of the purchase's pass.
            Player().SetReal("gold", 1000);
            Player().Set("cell_num", 1000);
            Login();
            TableStore::Instance().WaitForSaves();
            const auto before = AllTables();
            std::optional<FileFault> fault(std::in_place, operation, FileFault::Lasting::FromThenOn);
            Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kRifleOffer);
            const auto after = AllTables();
            // Closes the game while the files still fail, so that the quit cannot save what the
            // pass could not. Only then is the fault taken away and a clean start made.
            support::RestartEngine();
            const bool wasCutOff = fault->Happened();
            fault.reset();
            EXPECT_EQ(support::TakeError("could not be saved"), wasCutOff);

            Restart();
            const auto found = AllTables();
            // Once the pass ran to its end, only the state after the purchase will do. When it was
            // cut off either state is right, but not a mixture, such as the price paid without the
            // rifle.
            ASSERT_TRUE(found == after || (wasCutOff && found == before));
            check();
            if (!wasCutOff) break;
            outcomes.insert(found == after);
        }
        // Both outcomes have to occur among the rounds that were cut off. If the purchase were
        // lost in all of them, the start would not be finishing passes that had come far enough.
        EXPECT_THAT(outcomes, ElementsAre(false, true)) << "some cuts came after the marker";
    }
};

TEST_F(SavePass, CutOffAtAnyOperationLeavesTheStateWhollyBeforeOrAfter) {
    ExpectEachCutWhole([] {});
}

TEST_F(SavePass, ThroughTablesThatAreLinksIsWholeWhereverItIsCutOffAndTheLinksStay) {
    const std::string synced = support::TestFolder() + "/synced/";
    TableStore::Instance().WaitForSaves();
    engine::CreateFolder(synced);
    engine::MoveFile(PathOf("player"), synced + "player.db");
    engine::MoveFile(PathOf("goods"), synced + "goods.db");
    // One link straight to its file, and a chain whose last link is relative.
    const std::map<std::string, std::string> links = {{PathOf("player"), synced + "player.db"},
                                                      {PathOf("goods"), synced + "goods-link"},
                                                      {synced + "goods-link", "goods.db"}};
    for (const auto& [link, target] : links) ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    Restart();
    ExpectEachCutWhole([&] {
        for (const auto& [link, target] : links) {
            std::error_code isNoLink;
            // Had a pass replaced the link with a file, read_symlink would set the error and
            // answer an empty path, which differs from the target and fails the check without
            // throwing.
            EXPECT_EQ(std::filesystem::read_symlink(link, isNoLink), target) << link;
        }
        // The pass works beside the real files, so this folder is where a leftover .next file
        // would show.
        EXPECT_THAT(engine::ListFiles(synced), ElementsAre("goods-link", "goods.db", "player.db"));
    });
}

TEST_F(SavePass, ATableWhoseLinkLeadsToNothingHoldsBackTheWholePassUntilItLeadsSomewhereAgain) {
    const std::string synced = support::TestFolder() + "/synced/";
    TableStore::Instance().WaitForSaves();
    engine::CreateFolder(synced);
    for (const std::string table : {"player", "goods"}) {
        engine::MoveFile(PathOf(table), synced + table + ".db");
        ASSERT_EQ(symlink((synced + table + ".db").c_str(), PathOf(table).c_str()), 0);
    }
    for (const bool isPutBackInPlay : {false, true}) {
        SCOPED_TRACE(isPutBackInPlay ? "put back in play" : "put back after quitting");
        Restart();
        support::SubstituteTable("lan", OrderedMap<std::string, std::string>{{"SAVE_FAILED_LINK", "Link: %name%"}});
        LanguageManager::Instance().InitData();
        Player().SetReal("gold", 1000);
        Player().Set("cell_num", 1000);
        Login();
        TableStore::Instance().WaitForSaves();
        const auto before = AllTables();
        const std::string player = ReadFile(synced + "player.db");
        // A sync tool that replaces the file takes it away for a moment.
        engine::MoveFile(synced + "goods.db", synced + "goods.db.old");
        Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kRifleOffer);
        const auto after = AllTables();
        ASSERT_NE(after, before);
        TableStore::Instance().WaitForSaves();
        engine::Loop::RunFrame(0);
        std::vector<std::string> messages;
        for (const auto& box : std::exchange(game->hud->boxes, {})) messages.push_back(box.message);
        EXPECT_THAT(messages, ElementsAre("Link: " + PathOf("goods")));
        EXPECT_TRUE(support::TakeError("could not be saved"));
        // The pass must find the dead link before it replaces the first file. Had it written the
        // player alone, a kill now would leave the gold spent and no rifle.
        EXPECT_EQ(ReadFile(synced + "player.db"), player) << "the price without the goods";
        EXPECT_THAT(engine::ListFiles(synced), ElementsAre("goods.db.old", "player.db"));
        EXPECT_THAT(engine::ListFiles(Loomkit::DBManager::Instance().DBFolder()),
                    testing::Each(testing::EndsWith(".db")));

        if (isPutBackInPlay) {
            engine::MoveFile(synced + "goods.db.old", synced + "goods.db");
            // A command that changes nothing is enough to start another pass, which writes the
            // purchase now that the link leads to a file again.
            Ask(GET_ALL_TASK);
            Restart();
            EXPECT_EQ(AllTables(), after);
        } else {
            // Here the link is still dead when the game closes, so the purchase is lost. That is
            // logged and marked as unsaved at quit, and the next start finds the state before it.
            support::RestartEngine();
            EXPECT_TRUE(support::TakeError("could not be saved before it closed"));
            EXPECT_TRUE(TableStore::TakeUnsavedAtQuit());
            support::TakeError("could not be saved");
            engine::MoveFile(synced + "goods.db.old", synced + "goods.db");
            Restart();
            EXPECT_EQ(AllTables(), before);
        }
    }
}

TEST_F(SavePass, AStartTouchesOnlyTheTablesAndWhatAPassLeftBesideThem) {
    const std::string folder = Loomkit::DBManager::Instance().DBFolder(), elsewhere = support::TestFolder() + "/else/";
    TableStore::Instance().WaitForSaves();
    // The player's own files, whose names end as a pass's do, in the folder and beside a link's target: also those that
    // a table's would have, had the game such a table, and those beside a copy of a table that a link leads to.
    const std::map<std::string, std::string> players = {{elsewhere + "notes.txt", "notes"},
                                                        {elsewhere + "notes.txt.next", "next notes"},
                                                        {elsewhere + "notes.txt.next.new", "half notes"},
                                                        {folder + "diary.next", "next diary"},
                                                        {folder + "diary.next.new", "half diary"},
                                                        {folder + "old.db.next", "next old"},
                                                        {folder + "old.db.next.new", "half old"},
                                                        {elsewhere + "copy.db", "[]"},
                                                        {elsewhere + "copy.db.next", "next copy"},
                                                        {elsewhere + "copy.db.next.new", "half copy"}};
    for (const auto& [path, bytes] : players) WriteFile(path, bytes);
    ASSERT_EQ(symlink((elsewhere + "notes.txt").c_str(), (folder + "notes.txt").c_str()), 0);
    ASSERT_EQ(symlink((elsewhere + "copy.db").c_str(), (folder + "backup.db").c_str()), 0);
    // A table whose link's file went away after its pass had written the next text beside it.
    engine::MoveFile(PathOf("goods"), elsewhere + "goods.db");
    ASSERT_EQ(symlink((elsewhere + "goods.db").c_str(), PathOf("goods").c_str()), 0);
    const std::string goods = ReadFile(elsewhere + "goods.db"), rows = M("goods").ToJson();
    for (const bool isMarked : {false, true}) {
        SCOPED_TRACE(isMarked);
        // Without the marker the waiting text has to be thrown away; had it been put in place, the
        // goods could not be read. With the marker it is the goods' own bytes, and the target is
        // deleted, so the rows can come only from finishing the pass.
        WriteFile(elsewhere + "goods.db.next", isMarked ? goods : "discarded");
        if (isMarked) {
            engine::DeleteFile(elsewhere + "goods.db");
            WriteFile(folder + "save.complete", "");
        }
        Restart();
        EXPECT_EQ(M("goods").ToJson(), rows);
        // Names such as old.db.next look like a pass's files, but the game has no such table, and
        // copy.db is reached through a link that is none either. A cleaning that went by endings
        // alone would delete them.
        for (const auto& [path, bytes] : players) EXPECT_EQ(ReadFile(path), bytes) << path;
        EXPECT_EQ(ReadFile(elsewhere + "goods.db"), goods) << "the pass is finished where the link leads";
        EXPECT_FALSE(engine::NameExists(elsewhere + "goods.db.next"));
        EXPECT_FALSE(engine::NameExists(folder + "save.complete"));
    }
}

TEST_F(SavePass, AfterAnyOneFailureTheNextPassSavesEverything) {
    // Cuts the path of a table at its last slash, so this folder has none at its end.
    const std::string folder = PathOf("goods").substr(0, PathOf("goods").rfind('/'));
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        Login();
        TableStore::Instance().WaitForSaves();
        {
            // Fails one operation and lets the later ones work, so the pass can tidy up after the
            // failure. The loop ends at the first number that a whole pass does not reach.
            const FileFault fault(operation);
            Player().Add("gold", 5);
            Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
            TableStore::Instance().WaitForSaves();
            if (!fault.Happened()) break;
        }
        EXPECT_TRUE(support::TakeError("could not be saved"));
        // The player's text goes back to what was last written, while its file may or may not have changed.
        Player().Subtract("gold", 5);
        // With 100 gold the failed pass was writing 105, and the text is back at 100 now. A pass
        // that compared it only with the last text known to be written would see no change and
        // leave 105 in a file that had been replaced already.
        Ask(GET_ALL_TASK);
        TableStore::Instance().WaitForSaves();
        EXPECT_THAT(engine::ListFiles(folder), testing::Each(testing::EndsWith(".db")));
        const auto expected = AllTables();
        Restart();
        ASSERT_EQ(AllTables(), expected);
    }
}

TEST_F(SavePass, AFailureIsToldOnceByItsKindUntilAPassSucceedsAndAtQuitOnStandardError) {
    support::SubstituteTable("lan",
                             OrderedMap<std::string, std::string>{{"SAVE_FAILED_DISK_FULL", "Full: %name%"},
                                                                  {"SAVE_FAILED_NO_PERMISSION", "Denied: %name%"},
                                                                  {"SAVE_FAILED", "Other: %name%, %reason%"}});
    LanguageManager::Instance().InitData();
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    // A pass still on its way would fail at the folder's sync, which names no file.
    TableStore::Instance().WaitForSaves();
    {
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        // Which table the pass comes to first is left open, so the pattern takes any name made of
        // letters and underscores.
        EXPECT_THAT(PassAndTell(), ElementsAre(testing::MatchesRegex("Full: " + folder + "[A-Za-z_]+\\.db")));
        EXPECT_THAT(PassAndTell(), IsEmpty()) << "the player was told already";
    }
    // The disk works again, so this pass succeeds without a box. That success is also what lets
    // the next failure be told anew.
    EXPECT_THAT(PassAndTell(), IsEmpty());
    EXPECT_TRUE(support::TakeError("could not be saved"));
    {
        const FileFault refused(1, FileFault::Lasting::FromThenOn, EACCES);
        EXPECT_THAT(PassAndTell(), ElementsAre(testing::MatchesRegex("Denied: " + folder + "[A-Za-z_]+\\.db")));
    }
    EXPECT_THAT(PassAndTell(), IsEmpty());
    EXPECT_TRUE(support::TakeError("could not be saved"));

    // A folder in the way of the player's new file fails each pass without filling the disk.
    WriteFile(PathOf("player") + ".next/in the way", "");
    EXPECT_THAT(PassAndTell(), ElementsAre("Other: " + PathOf("player") + ", Is a directory"));
    EXPECT_THAT(PassAndTell(), IsEmpty());
    support::RestartEngine();
    EXPECT_TRUE(support::TakeError("could not be saved before it closed"));
    // Taking the mark clears it, as the second call shows, so a test that closes the game with
    // unsaved changes has to take it or leave it for a later check.
    EXPECT_TRUE(TableStore::TakeUnsavedAtQuit());
    EXPECT_FALSE(TableStore::TakeUnsavedAtQuit());
    support::TakeError("could not be saved");
    engine::DeleteFolder(PathOf("player") + ".next");
}

TEST_F(SavePass, InAStickyFolderATableOfAnotherUserHoldsBackTheWholePassAndItsBoxNamesTheFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can leave the player a table of another user";
    support::SubstituteTable("lan", OrderedMap<std::string, std::string>{
                                        {"SAVE_FAILED_STICKY", "Sticky: %folder%, %name%"},
                                        {"SAVE_NOT_OPENED_STICKY", "Not opened, sticky: %folder%, %name%"}});
    LanguageManager::Instance().InitData();
    TableStore::Instance().WaitForSaves();
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    LeaveInAStickyFolder(PathOf("player"));
    // Copies the files of any name, so a .next file or a marker left by the refused pass would
    // show as a difference.
    const auto files = [&] {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : engine::ListFiles(folder)) bytes[file] = ReadFile(folder + file);
        return bytes;
    };
    const auto before = files();
    {
        const AsAnotherUser player;
        EXPECT_THAT(PassAndTell(), ElementsAre("Sticky: " + folder + ", " + PathOf("player")));
        EXPECT_TRUE(support::TakeError("could not be saved"));
        EXPECT_EQ(files(), before) << "no pass file is left, and no table holds the command";
    }

    // A pass that an older game left for the start to finish is finished whole or not at all.
    WriteFile(PathOf("player") + ".next", ReadFile(PathOf("player")));
    // An empty text for the goods: if the start put it in place while the player's was refused,
    // this file would be gone and goods.db would be empty.
    WriteFile(PathOf("goods") + ".next", "");
    WriteFile(folder + "save.complete", "");
    {
        const AsAnotherUser player;
        Restart();
        // The gold raised in the block above is still waiting to be saved, and the run that
        // Restart ends cannot write it either as this user.
        EXPECT_TRUE(TableStore::TakeUnsavedAtQuit());
        support::TakeErrors();
        ExpectStoppedAtStickyFile(PathOf("player"));
        EXPECT_EQ(ReadFile(PathOf("goods") + ".next"), "") << "nothing of it was finished";
        support::TakeErrors();
    }
    engine::DeleteFolder(folder);
}

TEST_F(SavePass, WritesNothingWhenNothingChanged) {
    TableStore::Instance().WaitForSaves();
    // Would fail the first file operation, whatever it is, and so notices even a marker or an
    // emptied file. The wait before it lets the passes of the setup finish first.
    const FileFault fault(1);
    Login();
    TableStore::Instance().WaitForSaves();
    EXPECT_FALSE(fault.Happened());
}

TEST_F(SavePass, KeepsWhatChangedOutsideACommand) {
    LocalManager::Instance().UpdatePlayer("honour", "15");
    // The second call adds to the first: 15 and 15 make the 30 checked after the restart. The
    // arena rank is set instead and stays the text "7", and a name that the player's record does
    // not have is not added.
    LocalManager::Instance().UpdatePlayer("honour", "15");
    LocalManager::Instance().UpdatePlayer("arena_rank", "7");
    LocalManager::Instance().UpdatePlayer("unknown", "1");
    Restart();
    EXPECT_EQ(Held("honour"), 30);
    EXPECT_EQ(Player()["arena_rank"], Json("7"));
    EXPECT_FALSE(Player().Has("unknown"));

    EXPECT_EQ(PostMail("1|5"), 1);
    LocalManager::Instance().SaveGetLiBao(4);
    Restart();
    // The count of ids has to outlive the restart too: the first mail got 1, so this one gets 2
    // and does not take the place of the first.
    EXPECT_EQ(PostMail(""), 2);
    EXPECT_EQ(M("mail").Count(), 2);
    EXPECT_TRUE(LocalManager::Instance().GetLiBao(4));
    EXPECT_FALSE(LocalManager::Instance().GetLiBao(3));
}

}  // namespace
}  // namespace nightreap::localserver
