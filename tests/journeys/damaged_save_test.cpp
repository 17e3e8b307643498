/*
 * Damages, links, locks or removes the files of a played save, and checks what the player is told,
 * what stays on disk and whether play goes on. A test plays once and quits, alters the save
 * folder, starts again and compares the folder with a snapshot taken before. Tables gives the
 * tables' bytes read through links, Files every file below the folder, and Held the links
 * themselves. Buying a draw ticket is the probe for saving: the price shows in the player's honour
 * and the ticket in the goods, and the two must agree. Tests that loop restore the folder
 * themselves between rounds.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ranges>
#include <set>

#include "engine/data/proto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/role_manager.hpp"
#include "localserver/tables/table_file.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/full_disk.hpp"
#include "support/journey.hpp"

namespace {

/// A save that has been played, and then one of its files is damaged from outside.
class DamagedSave : public support::Journey {
protected:
    // An empty name gives the save folder with its closing slash, which Files, Tables and Held
    // build on by appending names.
    static std::string SavePath(const std::string& file) { return engine::PersistentDataPath() + "/DB/" + file; }

    // Quits at the end, so that the caller can alter the files with no game holding their
    // contents.
    void PlayOnce() {
        support::StageSave({.level = 5, .gold = 1234});
        GoHome();
        Visit("shubao01");
        Quit();
    }

    static constexpr int kDrawTicket = 10006;

    /// A first game on a save whose honour pays for one draw ticket. Gives the tickets that it holds.
    int PlayWithHonourForATicket() {
        // A ticket costs 25, so 30 honour pays for one and leaves 5, too little for a second.
        // Later checks rely on exactly these numbers.
        support::StageSave({.level = 5, .honour = 30});
        GoHome();
        // Counted before Quit, while the game that loaded the goods still runs. Tests compare with
        // this count, so it need not be zero.
        const int tickets = nightreap::GoodsListManage::Instance().GoodsNumByGoodsId(kDrawTicket);
        Quit();
        return tickets;
    }

    /// From the home hub, for 25 of the 30 honour.
    void BuyATicket() {
        Tap("HomeInfoWindow/btnShop");
        Tap("11/btnBuy");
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
        // Looks for the record's path and the reason together, since the same box serves several
        // failures. It returns once the box is gone, so that the caller's next tap reaches the
        // window behind it.
        Await("AlertWin");
        EXPECT_THAT(Text("AlertWin/Messsage"),
                    testing::AllOf(testing::HasSubstr(SavePath("a.db")), testing::HasSubstr(says)));
        Wait(1);
        Snap(shot);
        Tap("AlertWin/OkBtn");
        AwaitGone("AlertWin");
    }

    /// Every file of the save, by its path in the folder.
    static std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files;
        for (const std::string& file : engine::ListFiles(SavePath(""))) files[file] = engine::ReadFile(SavePath(file));
        return files;
    }

    /// Every table's file, by name.
    static std::map<std::string, std::string> Tables() {
        std::map<std::string, std::string> tables;
        for (const std::string& file : engine::ListFiles(SavePath(""))) {
            // The listing goes into subfolders, so "earlier-survivor/goods.db" appears in it and
            // is left out here by its slash. "a.db.damaged" falls out by its ending, and "a.db" by
            // name, as it is the device's record and no table.
            const bool isInTheFolder = file.find('/') == std::string::npos;
            if (isInTheFolder && file.ends_with(".db") && file != "a.db")
                tables[file] = engine::ReadFile(SavePath(file));
        }
        return tables;
    }

    /// What stands directly in a folder, by name: a link by where it leads, anything else by its bytes.
    static std::map<std::string, std::string> Held(const std::string& folder) {
        std::map<std::string, std::string> held;
        for (const std::string& name : engine::ListNames(folder)) {
            std::error_code isNoLink;
            // Asking for the link's target does not follow it, so a link to nothing is recorded
            // too. On anything but a link the call sets the error code instead of throwing, and
            // the bytes are read.
            const std::filesystem::path target = std::filesystem::read_symlink(folder + name, isNoLink);
            held[name] = isNoLink ? engine::ReadFile(folder + name) : "a link to " + target.string();
        }
        return held;
    }

    /// Starts the game on a save whose player.db is gone, and closes the box that names where the rest went.
    void AwaitTheSetAside(const std::string& aside, std::string_view shot = "") {
        Start();
        Await("StartWindow");
        Tap("satrtGameBtn");
        Await("AlertWin");
        const std::string says = Text("AlertWin/Messsage");
        EXPECT_THAT(says, testing::HasSubstr(aside));
        // Beside the set-aside folder, the save folder itself.
        const std::string rest = engine::Replace(says, aside, "");
        // Splitting gives one piece more than there are mentions: a text that names the folder
        // once falls into two pieces, and 2 - 1 = 1.
        const auto folders = std::ranges::distance(std::views::split(rest, SavePath(""))) - 1;
        EXPECT_EQ(folders, 1) << "it names the set-aside folder and the save folder: " << says;
        Wait(1);
        if (!shot.empty()) Snap(shot);
        Tap("AlertWin/OkBtn");
        // Leaves the game running at the role's creation, where the caller either makes a survivor
        // or quits.
        Await("CreateRoleWindow/titleGo");
    }

    /// Starts again on the new survivor who was made after a set-aside, whose box was read.
    void ExpectTheNewSurvivorToPlayOnWithoutABox() {
        // Needs a new survivor already saved. A box here would mean that the set-aside is told
        // again after it was read.
        Start();
        Await("StartWindow");
        Tap("satrtGameBtn");
        Await("NewStepWindow");
        EXPECT_FALSE(IsShown("AlertWin"));
        Quit();
    }
};

TEST_F(DamagedSave, ATableThatIsALinkToAFileElsewhereStaysALinkAndItsTargetTakesAPurchase) {
    const int tickets = PlayWithHonourForATicket();
    // A save kept in a synced folder: the goods and the player by links from their places, relative and absolute, and
    // the settings and the device's record too.
    const std::string synced = support::TestFolder() + "/synced/";
    // From each file's place to the text of the link that will stand there. The relative one
    // counts from the link's own folder: two steps up from nightreap/DB is the test folder, where
    // synced lies.
    const std::map<std::string, std::string> links = {
        {SavePath("goods.db"), "../../synced/goods.db"},
        {SavePath("player.db"), synced + "player.db"},
        {SavePath("a.db"), synced + "a.db"},
        {engine::PersistentDataPath() + "/settings.json", synced + "settings.json"}};
    ASSERT_EQ(support::TestFolder() + "/nightreap", engine::PersistentDataPath()) << "the relative link counts on it";
    engine::CreateFolder(synced);
    for (const auto& [link, target] : links) {
        // The file moves under its bare name, the part after the last slash, so ".../DB/goods.db"
        // becomes "synced/goods.db". It must go first, because symlink fails where a name is
        // already taken.
        engine::MoveFile(link, synced + link.substr(link.rfind('/') + 1));
        ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    }
    // A save that renames a new file over the link would leave a plain file in its place, while
    // the bought goods would still look right. The exact listing also catches working files left
    // beside the targets.
    const auto linksStay = [&] {
        for (const auto& [link, target] : links) {
            // With an error code the call gives an empty path for a file that is no link, so the
            // comparison fails and names the link, where the other overload would throw.
            std::error_code isNoLink;
            EXPECT_EQ(std::filesystem::read_symlink(link, isNoLink), target) << link;
        }
        EXPECT_THAT(engine::ListFiles(synced), testing::ElementsAre("a.db", "goods.db", "player.db", "settings.json"));
    };

    GoHome();
    BuyATicket();
    Wait(1);
    Snap("bought");
    EXPECT_EQ(nightreap::RoleManager::Instance().roleBaseInfo()->honour, 5);
    Quit();
    linksStay();
    // Starts again, so that the ticket and the 5 honour now come from the files behind the links
    // and not from the game that bought them.
    GoHome();
    EXPECT_EQ(nightreap::GoodsListManage::Instance().GoodsNumByGoodsId(kDrawTicket), tickets + 1);
    EXPECT_EQ(nightreap::RoleManager::Instance().roleBaseInfo()->honour, 5);
    Quit();
    linksStay();
}

TEST_F(DamagedSave, ATableWhoseLinkLeadsToNothingDuringAPurchaseKeepsThePriceAndTheGoodsTogether) {
    const int tickets = PlayWithHonourForATicket();
    const std::string synced = support::TestFolder() + "/synced/";
    engine::CreateFolder(synced);
    // The two tables that the purchase changes: goods.db takes the ticket and player.db the price.
    for (const std::string table : {"goods.db", "player.db"}) {
        engine::MoveFile(SavePath(table), synced + table);
        ASSERT_EQ(symlink((synced + table).c_str(), SavePath(table).c_str()), 0);
    }

    GoHome();
    // A sync tool takes the file away for a moment, while it puts its own copy in its place.
    engine::MoveFile(synced + "goods.db", synced + "goods.db.old");
    // The running game has loaded its goods, so the purchase itself can go through, and only the
    // write meets the link that leads nowhere.
    BuyATicket();
    AwaitBox();
    EXPECT_THAT(Text("AlertWin/Messsage"), testing::AllOf(testing::HasSubstr(SavePath("goods.db")),
                                                          testing::HasSubstr("a link to a file that is not there")));
    Wait(1);
    Snap("link-to-nothing");
    Tap("AlertWin/OkBtn");
    AwaitGone("AlertWin");
    Quit();
    // Announced after Quit, as closing is the last time that the game tries to save.
    ExpectError("could not be saved before it closed");
    ExpectError("could not be saved: Cannot write " + SavePath("goods.db"));
    EXPECT_TRUE(nightreap::localserver::TableStore::TakeUnsavedAtQuit());
    // No fresh goods.db was made at the link's target, where it would stand in the way of the sync
    // tool's copy, and no working file was left.
    EXPECT_THAT(engine::ListFiles(synced), testing::ElementsAre("goods.db.old", "player.db"));

    engine::MoveFile(synced + "goods.db.old", synced + "goods.db");
    GoHome();
    const int honour = nightreap::RoleManager::Instance().roleBaseInfo()->honour;
    const int bought = nightreap::GoodsListManage::Instance().GoodsNumByGoodsId(kDrawTicket) - tickets;
    // Either the whole purchase was saved or none of it: 30 honour and no ticket, or 5 and one. A
    // mix such as 5 and none would be a ticket paid for and lost.
    EXPECT_TRUE((honour == 30 && bought == 0) || (honour == 5 && bought == 1)) << honour << " honour, " << bought;
}

TEST_F(DamagedSave, ALinkThatIsNoTableAndWhatLiesBesideItsTargetAreLeftAloneAndATableKeepsItsMode) {
    PlayWithHonourForATicket();
    const std::string elsewhere = support::TestFolder() + "/elsewhere/";
    const std::map<std::string, std::string> players = {{elsewhere + "notes.txt", "my notes"},
                                                        {elsewhere + "notes.txt.next", "my next notes"}};
    // One file that a link in the save folder leads to and one beside it. Neither belongs to the
    // game, so a save must not write through the link nor tidy up around its target.
    for (const auto& [path, bytes] : players) engine::WriteFile(path, bytes);
    ASSERT_EQ(symlink((elsewhere + "notes.txt").c_str(), SavePath("notes.txt").c_str()), 0);
    // What a game killed at the end of a save leaves.
    engine::WriteFile(SavePath("save.complete"), "");
    // Two different modes, neither of them the usual 0644 of a new file, so a table that is
    // replaced without taking over the old one's mode shows.
    const std::map<std::string, mode_t> modes = {{"player.db", 0600}, {"goods.db", 0640}};
    for (const auto& [table, mode] : modes) ASSERT_EQ(chmod(SavePath(table).c_str(), mode), 0);

    GoHome();
    BuyATicket();
    Wait(1);
    EXPECT_EQ(nightreap::RoleManager::Instance().roleBaseInfo()->honour, 5);
    Quit();
    for (const auto& [path, bytes] : players) EXPECT_EQ(engine::ReadFile(path), bytes) << path;
    std::error_code isNoLink;
    EXPECT_EQ(std::filesystem::read_symlink(SavePath("notes.txt"), isNoLink), elsewhere + "notes.txt");
    for (const auto& [table, mode] : modes) {
        struct stat status {};
        ASSERT_EQ(stat(SavePath(table).c_str(), &status), 0);
        // The mask drops the bits for the kind of file and keeps the permissions: 0100600 becomes
        // 0600.
        EXPECT_EQ(status.st_mode & 07777, mode) << table;
    }
}

TEST_F(DamagedSave, ThePlayersOwnFilesNamedAsTablesNeitherStopTheGameNorChange) {
    const int tickets = PlayWithHonourForATicket();
    // A text note, a folder and a link to nothing, each named as a table is.
    engine::WriteFile(SavePath("old.db"), "notes from an older game");
    // Writing the inner file makes backup.db a folder. Its file bears a real table's name, which
    // must not be mistaken for the save's own.
    engine::WriteFile(SavePath("backup.db/player.db"), "my copy");
    ASSERT_EQ(symlink((support::TestFolder() + "/gone.db").c_str(), SavePath("gone.db").c_str()), 0);
    // Describes each name by what it is, so a link or folder replaced by a plain file differs even
    // if nothing else does. Links are asked for first, because gone.db leads to nothing and could
    // not be read. A folder is told by the names of its files.
    const auto players = [&] {
        std::map<std::string, std::string> standing;
        for (const std::string name : {"old.db", "backup.db", "gone.db"}) {
            std::error_code isNoLink;
            const std::filesystem::path target = std::filesystem::read_symlink(SavePath(name), isNoLink);
            if (!isNoLink) {
                standing[name] = "a link to " + target.string();
            } else if (engine::FolderExists(SavePath(name))) {
                standing[name] = "a folder of " + testing::PrintToString(engine::ListFiles(SavePath(name)));
            } else {
                standing[name] = engine::ReadFile(SavePath(name));
            }
        }
        return standing;
    };
    const auto before = players();

    GoHome();
    BuyATicket();
    Wait(1);
    Snap("players-files");
    EXPECT_EQ(nightreap::RoleManager::Instance().roleBaseInfo()->honour, 5);
    Quit();
    // Compared here after a purchase has been saved, and once more after the next game has loaded
    // the folder.
    EXPECT_EQ(players(), before);
    GoHome();
    EXPECT_EQ(nightreap::GoodsListManage::Instance().GoodsNumByGoodsId(kDrawTicket), tickets + 1);
    EXPECT_EQ(nightreap::RoleManager::Instance().roleBaseInfo()->honour, 5);
    Quit();
    EXPECT_EQ(players(), before);
}

TEST_F(DamagedSave, AnEmptyPlayerTableIsNamedAndLeftAsItIsAndNoNewRoleIsOffered) {
    PlayOnce();
    // No bytes at all, and a UTF-8 byte order mark with a line end. Neither is cipher text, so
    // both count as damage; a properly encrypted empty table instead has the save set aside, as a
    // later test shows.
    for (const std::string empty : {"", "\xEF\xBB\xBF\r\n"}) {
        engine::WriteFile(SavePath("player.db"), empty);
        // Taken after the write, so that it holds the empty table as the game will find it.
        const auto before = Tables();
        Start();
        Await("StartWindow");
        Wait(1);
        Tap("satrtGameBtn");
        AwaitBox();
        EXPECT_THAT(Text("AlertWin/Messsage"), testing::HasSubstr(SavePath("player.db")));
        Wait(1);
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
    // The damaged bytes survive under the new name, and a.db itself must decode again, which
    // Decode would answer with an exception if it did not.
    EXPECT_EQ(engine::ReadFile(SavePath("a.db.damaged")), kDamaged);
    EXPECT_NO_THROW(engine::proto::Decode<Loomkit::DBUser>(engine::ReadFile(SavePath("a.db")), "a.db"));
}

TEST_F(DamagedSave, ADeviceRecordThatCannotBeReadIsNamedOnScreenAndLeftAsItIs) {
    PlayOnce();
    const std::string path = SavePath("a.db");
    // The folder comes first and the link second. Unlike a table that cannot be read, the record
    // does not stop the game: after the box it goes on to the main window.
    for (const bool isLink : {false, true}) {
        SCOPED_TRACE(isLink ? "a link to nothing" : "a folder");
        // Clears whatever stands there, the played record in the first round and the folder in the
        // second, since symlink needs the name free.
        engine::DeleteFolder(path);
        if (isLink) {
            ASSERT_EQ(symlink("gone.db", path.c_str()), 0);
        } else {
            engine::WriteFile(path + "/mine", "kept");
        }
        ExpectError(path + (isLink ? ": No such file or directory" : ": Is a directory"));
        Start();
        Await("StartWindow");
        Tap("StartWindow/satrtGameBtn");
        AwaitTheBox(isLink ? "because it is a link to a file that is not there" : "could not be read (Is a directory)",
                    isLink ? "unreadable-record-link" : "unreadable-record");
        Await("MainInfoWindow");
        Quit();
        if (isLink) {
            // readlink writes no closing zero, so the buffer starts zeroed and its last byte is
            // held back. "gone.db" has 7 characters, hence the 7 expected.
            char target[16] = {};
            EXPECT_EQ(readlink(path.c_str(), target, sizeof target - 1), 7);
            EXPECT_STREQ(target, "gone.db");
        } else {
            EXPECT_EQ(engine::ReadFile(path + "/mine"), "kept");
        }
        // Nothing could be read, so there is nothing to move aside, and what stands there stays
        // under its own name.
        EXPECT_FALSE(engine::NameExists(SavePath("a.db.damaged")));
    }
}

TEST_F(DamagedSave, ADamagedDeviceRecordThatCannotBeMovedAsideIsNamedOnScreenAndLeftAsItIs) {
    DamageTheDeviceRecord();
    Start();
    Await("StartWindow");
    {
        // Moving it aside is the first change to a file that loading it makes.
        const support::FullDisk fullDisk(engine::FileFault::Lasting::Once);
        // Loads the record here on purpose, so that moving it aside falls within the fault's
        // scope. The scope ends before the box is awaited, and later writes succeed.
        Loomkit::DBUserManager::Instance();
    }
    AwaitTheBox("could not be moved aside", "record-not-set-aside");
    Tap("StartWindow/satrtGameBtn");
    Await("MainInfoWindow");
    Quit();
    // After a whole game the damaged bytes are still there: a record that could not be moved aside
    // must not be written over either.
    EXPECT_EQ(engine::ReadFile(SavePath("a.db")), kDamaged);
}

/// A table's file that the game may not read: for real where permissions hold for us, else as the system would say.
class UnreadableFile {
public:
    // Permission bits do not hold back root, so for root a fault reports EACCES on this path. For
    // anyone else the mode 0 does it. The file must exist by now, and the test itself cannot read
    // it until this object is gone.
    explicit UnreadableFile(std::string path) : path_(std::move(path)) {
        if (geteuid() == 0) {
            fault_.emplace(path_, EACCES);
        } else {
            chmod(path_.c_str(), 0);
        }
    }
    ~UnreadableFile() {
        // Without a fault it was the mode that changed, and it becomes 0644 whatever it was
        // before. A fault ends with the member.
        if (!fault_) chmod(path_.c_str(), 0644);
    }
    // A copy would give the permissions back at its own end, while the first object still counts
    // on them being gone.
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

private:
    std::string path_;
    // Set only for root, and so it also tells the destructor which of the two ways was taken.
    std::optional<engine::ReadFault> fault_;
};

TEST_F(DamagedSave, ATableThatCannotBeReadIsNamedOnScreenLeftAsItIsAndTheGameClosesAfterTheBox) {
    PlayOnce();
    enum class Stage { Folder, Pipe, Locked, Link, Gone };
    const struct {
        Stage stage;
        std::string_view kind;
        std::string_view says;
    } kinds[] = {{Stage::Folder, "folder", "because a folder stands in its place"},
                 {Stage::Pipe, "other", "could not be read (Invalid argument)"},
                 {Stage::Locked, "no-permission", "because Nightreap is not allowed to read it"},
                 {Stage::Link, "link", "because it is a link to a file that is not there"},
                 {Stage::Gone, "gone", "is gone, and the rest of your save cannot be played on without it"}};
    const auto before = Tables();
    // Makes sure that the first game wrote these tables, since the loop below covers only what it
    // finds and would pass over an absent one without a word.
    for (const char* progress : {"player_map.db", "goods.db", "autoId.db", "player_task.db", "pnewstep.db"}) {
        EXPECT_TRUE(before.contains(progress)) << progress;
    }
    for (const auto& [table, bytes] : before) {
        for (const auto& [stage, kind, says] : kinds) {
            // A player's table that is gone leaves no survivor, whose save is set aside.
            if (stage == Stage::Gone && table == "player.db") continue;
            SCOPED_TRACE(fmt::format("{}, {}", table, kind));
            const std::string path = SavePath(table);
            // A locked file has to keep its bytes. The other stages need the name free, since
            // mkfifo and symlink fail on one that exists.
            if (stage != Stage::Locked) engine::DeleteFile(path);
            if (stage == Stage::Folder) engine::WriteFile(path + "/mine", "kept");
            // Opening a pipe that nobody writes to would wait without end, so the box can come
            // only if the game looks at the kind of file first.
            if (stage == Stage::Pipe) mkfifo(path.c_str(), 0644);
            if (stage == Stage::Link) {
                ASSERT_EQ(symlink("gone.db", path.c_str()), 0);
            }
            // Lives past the game's run and is reset before the tables are compared, because that
            // comparison has to read the file.
            std::optional<UnreadableFile> locked;
            if (stage == Stage::Locked) locked.emplace(path);
            // The others stand for files that cannot be read, here too.
            const auto staged = stage == Stage::Gone ? Files() : std::map<std::string, std::string>();
            Start();
            Await("StartWindow");
            Tap("satrtGameBtn");
            Await("AlertWin");
            EXPECT_THAT(Text("AlertWin/Messsage"), testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(says)));
            // One picture of each kind is enough. It is taken at player.db, except for the gone
            // file, where player.db is skipped and goods.db serves instead.
            if (table == (stage == Stage::Gone ? "goods.db" : "player.db")) {
                Wait(1);
                Snap(kind);
            }
            // Checked on both sides of the tap: the request to quit must come from closing the box
            // and not along with it.
            EXPECT_FALSE(engine::Loop::IsQuitRequested()) << "the game closed before the player could read why";
            Tap("AlertWin/OkBtn");
            EXPECT_TRUE(engine::Loop::IsQuitRequested());
            Quit();
            EXPECT_TRUE(support::TakeError(path));
            const std::optional<engine::FileError> unreadable = nightreap::localserver::TableStore::TakeUnreadable();
            EXPECT_EQ(unreadable ? unreadable->path : "", path) << "the program's exit says so";
            if (stage == Stage::Gone) {
                EXPECT_EQ(Files(), staged) << "no file of the save changed or made";
            }
            struct stat status {};
            // lstat looks at the name itself and not through a link, so a link to nothing still
            // gives 0. For a table that is gone, -1 shows that the game made no new one.
            EXPECT_EQ(lstat(path.c_str(), &status), stage == Stage::Gone ? -1 : 0);
            if (stage == Stage::Folder) {
                EXPECT_EQ(engine::ReadFile(path + "/mine"), "kept");
            } else if (stage == Stage::Pipe) {
                EXPECT_TRUE(S_ISFIFO(status.st_mode));
            } else if (stage == Stage::Link) {
                EXPECT_TRUE(S_ISLNK(status.st_mode))
                    << "a new table in its place would lose what it was meant to reach";
            }
            if (stage != Stage::Locked) {
                // Clears the folder, pipe or link, or nothing at all, and puts the table's bytes
                // back, so that each round starts from the same save.
                engine::DeleteFolder(path);
                engine::WriteFile(path, bytes);
            }
            locked.reset();
            EXPECT_EQ(Tables(), before);
        }
    }
}

TEST_F(DamagedSave, AFightsTableThatCannotBeReadIsNamedAtTheStartAndNotFirstInAFight) {
    support::StageSave({.level = 5});
    GoHome();
    // Setting out writes the fight's tables, which nothing but a fight reads.
    Visit("ditu01");
    Tap("WorldMap/city1");
    Tap("content/101");
    Tap("MapInfo/btnStart");
    Tap("Other/btnStart");
    Await("ControlPanelWindow", 60);
    Quit();
    enum class Stage { Folder, Link, Empty };
    const struct {
        Stage stage;
        std::string_view says;
    } kinds[] = {{Stage::Folder, "because a folder stands in its place"},
                 {Stage::Link, "because it is a link to a file that is not there"},
                 {Stage::Empty, "kept as it is"}};
    // A game that only goes home could miss damage in these two until a fight loads them, so the
    // box has to come at the title, before the main window.
    for (const std::string table : {"player_fuben.db", "player_fuben2.db"}) {
        const std::string path = SavePath(table);
        // Kept for the end of each round, when the table is written back for the next kind of
        // damage.
        const std::string bytes = engine::ReadFile(path);
        for (const auto& [stage, says] : kinds) {
            SCOPED_TRACE(fmt::format("{}, {}", table, says));
            engine::DeleteFile(path);
            if (stage == Stage::Folder) engine::WriteFile(path + "/mine", "kept");
            if (stage == Stage::Link) {
                ASSERT_EQ(symlink("gone.db", path.c_str()), 0);
            }
            if (stage == Stage::Empty) engine::WriteFile(path, "");
            Start();
            Await("StartWindow");
            Tap("satrtGameBtn");
            Await("AlertWin");
            EXPECT_THAT(Text("AlertWin/Messsage"), testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(says)));
            EXPECT_FALSE(IsShown("MainInfoWindow"));
            if (table == "player_fuben.db" && stage != Stage::Link) {
                Wait(1);
                Snap(stage == Stage::Folder ? "fight-table-folder" : "fight-table-empty");
            }
            Quit();
            EXPECT_TRUE(support::TakeError(path));
            // Taken without a look at it, so that what this round recorded does not carry over
            // into the next one.
            nightreap::localserver::TableStore::TakeUnreadable();
            engine::DeleteFolder(path);
            engine::WriteFile(path, bytes);
        }
    }
}

TEST_F(DamagedSave, ASurvivorWhosePlayerFileIsGoneOrEmptyIsSetAsideWholeAndANewOneStartsOnTablesOfItsOwn) {
    // Progress that a new survivor must not inherit: the level, the cleared maps and the mail each
    // have a check further down that they start afresh.
    support::StageSave({.level = 12, .gold = 5000, .clearedUpTo = 203, .mailAwards = {"1|500"}});
    GoHome();
    Quit();
    const auto played = Files();
    // A player table with no player in it, as one whose last member was taken, is no survivor either.
    const std::string key = engine::Trim(engine::resources::Read("table_key", ".txt").value());
    // No file, an encrypted empty text and an encrypted empty object. The last two decrypt
    // properly and yet hold no player, which sets them apart from a damaged table.
    const std::optional<std::string> noPlayer[] = {std::nullopt, nightreap::localserver::Encrypt("", key),
                                                   nightreap::localserver::Encrypt("{}", key)};
    for (const std::optional<std::string>& player : noPlayer) {
        SCOPED_TRACE(player ? *player : "gone");
        // Rebuilds the whole folder from the first game. The round before left a new survivor and
        // a set-aside folder, and with that name taken the next one would go to another folder.
        engine::DeleteFolder(SavePath(""));
        for (const auto& [file, bytes] : played) engine::WriteFile(SavePath(file), bytes);
        engine::DeleteFile(SavePath("player.db"));
        if (player) engine::WriteFile(SavePath("player.db"), *player);
        // Taken after player.db was removed or emptied, so it is what the set-aside folder must
        // hold, and a.db is no part of it.
        const auto before = Tables();
        const std::string aside = SavePath("earlier-survivor/");
        const auto awaitTheBox = [&] {
            Start();
            Await("StartWindow");
            Tap("satrtGameBtn");
            Await("AlertWin");
            EXPECT_THAT(Text("AlertWin/Messsage"),
                        testing::AllOf(testing::HasSubstr("player.db of your save is gone or holds no survivor"),
                                       testing::HasSubstr(aside), testing::HasSubstr("a.db")));
        };

        // A game that ends before the box is read, as a kill would, tells it again.
        awaitTheBox();
        Quit();
        awaitTheBox();
        Wait(1);
        if (!player) Snap("survivor-set-aside");
        Tap("AlertWin/OkBtn");
        Await("CreateRoleWindow/titleGo");
        EXPECT_FALSE(IsShown("AlertWin")) << "told once";
        Tap("createRoleBtn");
        Await("NewStepWindow");

        using nightreap::localserver::M;
        // emplace reports false for a pair that is already there. Rows added to the old survivor's
        // table instead of a fresh one would bring the same map of the same city twice.
        std::set<std::pair<int, int>> maps;
        for (const auto& map : M("player_map")) {
            EXPECT_TRUE(maps.emplace(map.Int("city_id"), map.Int("map_id")).second) << map.Int("map_id") << " twice";
            for (const char* won : {"score", "star_1", "star_2", "star_3", "level"}) EXPECT_EQ(map.Int(won), 0) << won;
        }
        // An empty table would pass the loop above without a single check, so it has to be ruled
        // out apart.
        EXPECT_FALSE(maps.empty());
        std::set<int> tasks;
        for (const auto& task : M("player_task")) {
            EXPECT_TRUE(tasks.insert(task.Int("task_id")).second) << task.Int("task_id") << " twice";
        }
        EXPECT_FALSE(tasks.empty());
        EXPECT_TRUE(M("mail").IsNull());
        EXPECT_TRUE(M("player_fuben_award").IsNull());
        EXPECT_EQ(M("player").record().Real("level"), 1);
        Quit();

        for (const auto& [table, bytes] : before) {
            // An absent table gives an empty optional, which differs from any bytes, so the check
            // fails with the table's name and does not throw.
            EXPECT_EQ(engine::ReadFileIfExists(aside + table), bytes) << table << " kept whole where the box said";
        }
        ExpectTheNewSurvivorToPlayOnWithoutABox();
        // Counted after the new survivor has played twice. As many files as before means that no
        // later save, marker or device record went in there.
        EXPECT_EQ(engine::ListFiles(aside).size(), before.size()) << "nothing added to them";
    }
}

TEST_F(DamagedSave, ASecondSurvivorSetAsideLeavesTheFirstOnesFolderAsItWasThoughItsTablesWereLinks) {
    support::StageSave({.level = 12, .gold = 5000, .clearedUpTo = 203});
    GoHome();
    Quit();
    // Every table by a relative link to a synced folder, as a dotfile manager makes them.
    const std::string synced = support::TestFolder() + "/synced/";
    ASSERT_EQ(support::TestFolder() + "/nightreap", engine::PersistentDataPath()) << "the links count on it";
    engine::CreateFolder(synced);
    // The tables are listed once, before the first move, so moving them does not disturb the loop.
    // The device's record is not among them and stays a plain file.
    for (const auto& [table, bytes] : Tables()) {
        engine::MoveFile(SavePath(table), synced + table);
        ASSERT_EQ(symlink(("../../synced/" + table).c_str(), SavePath(table).c_str()), 0);
    }
    const auto syncedBefore = Held(synced);
    // Removes the link alone. The table it led to stays in the synced folder, which the last check
    // compares whole.
    engine::DeleteFile(SavePath("player.db"));
    const auto firstLinks = Held(SavePath(""));

    AwaitTheSetAside(SavePath("earlier-survivor/"));
    Tap("createRoleBtn");
    Await("NewStepWindow");
    Quit();
    const auto first = Held(SavePath("earlier-survivor/"));
    for (const auto& [table, link] : firstLinks) {
        // The device's record does not go with the survivor, which is also why the folder holds
        // one name fewer than before.
        if (table == "a.db") continue;
        EXPECT_EQ(first.at(table), link) << "moved as the link";
    }
    EXPECT_EQ(first.size(), firstLinks.size() - 1) << "every link but a.db, and no marker once the box is read";

    // The next survivor's player.db is lost too.
    engine::DeleteFile(SavePath("player.db"));
    const auto second = Tables();
    // The first name is taken, so the second survivor goes to a folder with a 2 after the name.
    // Mixing the two would overwrite the first one's tables.
    AwaitTheSetAside(SavePath("earlier-survivor2/"), "second-survivor-set-aside");
    Quit();
    EXPECT_EQ(Held(SavePath("earlier-survivor/")), first) << "the first survivor's folder holds what it held";
    for (const auto& [table, bytes] : second) {
        EXPECT_EQ(engine::ReadFileIfExists(SavePath("earlier-survivor2/" + table)), bytes) << table;
    }
    EXPECT_EQ(Held(synced), syncedBefore);
}

/// A folder on another file system than the save's: on the machine's memory disk where it has one, else one whose
/// renames from the save's folder fail as across file systems.
struct OtherDisk {
    // Tells file systems apart by their device numbers. mkdtemp stands last in the condition, so a
    // folder is made on the memory disk only when it will be used; it fills in the X's in place
    // and gives null on failure, which leads to the fallback below.
    explicit OtherDisk(const std::string& linkedFrom) {
        struct stat save {
        }, memory{};
        std::string made = "/dev/shm/nightreap-XXXXXX";
        if (stat(support::TestFolder().c_str(), &save) == 0 && stat("/dev/shm", &memory) == 0 &&
            save.st_dev != memory.st_dev && mkdtemp(made.data())) {
            folder = made;
            return;
        }
        folder = support::TestFolder() + "/other-disk";
        engine::CreateFolder(folder);
        // In the fallback both folders may lie on one disk, so a fault on this path makes the
        // renames fail as they would between two.
        fault.emplace(linkedFrom);
    }
    ~OtherDisk() {
        // Only the folder on the memory disk needs removing here, as the other one lies within the
        // test folder.
        if (!fault) engine::DeleteFolder(folder);
    }
    // Two objects with one folder would mean that the first to end deletes it under the other.
    OtherDisk(const OtherDisk&) = delete;
    OtherDisk& operator=(const OtherDisk&) = delete;

    std::string folder;
    std::optional<engine::CrossDeviceFault> fault;
};

TEST_F(DamagedSave, ASurvivorSetAsideOntoAnotherDiskIsCopiedAcrossWholeAndTheNewOnePlays) {
    support::StageSave({.level = 12, .gold = 5000, .clearedUpTo = 203});
    GoHome();
    Quit();
    engine::DeleteFile(SavePath("player.db"));
    const auto lost = Tables();
    // The machine's memory disk where it has one; else the renames into the folder fail as across file systems.
    const OtherDisk disk(SavePath("earlier-survivor"));
    ASSERT_EQ(symlink(disk.folder.c_str(), SavePath("earlier-survivor").c_str()), 0);

    AwaitTheSetAside(SavePath("earlier-survivor/"), "set-aside-onto-another-disk");
    Tap("createRoleBtn");
    Await("NewStepWindow");
    Quit();
    EXPECT_EQ(Held(disk.folder + "/"), lost) << "every table copied whole, and no marker once the box is read";
    // The game used the folder through the link and did not put a folder of its own in the link's
    // place.
    EXPECT_EQ(std::filesystem::read_symlink(SavePath("earlier-survivor")), disk.folder);
    EXPECT_TRUE(engine::FileExists(SavePath("player.db"))) << "the new survivor's";
    ExpectTheNewSurvivorToPlayOnWithoutABox();
}

}  // namespace
