#include <filesystem>
#include <functional>

#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/log/player_notices.hpp"
#include "framework/store/db_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "localserver/server_fixture.hpp"
#include "localserver/tables/table_file.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

using engine::FileFault;
using engine::ReadFile;
using engine::WriteFile;
using testing::IsEmpty;

class SaveFiles : public NoRoleTest {
protected:
    static constexpr const char* kKey = "testkey8";

    SaveFiles() { engine::settings::SetString("table_key", kKey); }

    static void Wait() { TableStore::Instance().WaitForSaves(); }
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
    Ask<CCMD90000>(GET_ACCOUNT, "dévice");
    Wait();
    const std::string content = ReadFile(PathOf("nr_user"));
    EXPECT_THAT(content, testing::MatchesRegex("[0-9A-F]+"));
    const std::string cipher = support::TestFolder() + "/cipher";
    WriteFile(cipher, engine::FromHex(content).value());
    const std::string command = fmt::format(
        "openssl enc -d -des-cbc -provider legacy -provider default -K {0} -iv {0} -in '{1}' -out '{1}.json'",
        engine::ToHex(kKey), cipher);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadFile(cipher + ".json"), R"({"accid":0,"sn":0,"accname":"dévice","accountkey":"dévice"})");
    EXPECT_EQ(Decrypt(ReadFile(PathOf("table_sys")), kKey), R"({"nr_user":0,"table_sys":0})");
}

TEST_F(SaveFiles, OlderFilesLoadAndAreThenWrittenEncrypted) {
    WriteFile(PathOf("player"), "{}");
    WriteFile(PathOf("pnewstep"), "\xEF\xBB\xBF [{\"key\": \"1\"}]\n");
    WriteFile(PathOf("skill"), engine::ToLower(Encrypt(R"([{"id":3}])", kKey)));
    WriteFile(PathOf("mail"), " \n");
    EXPECT_EQ(M("skill").ToJson(), R"([{"id":3}])") << "encrypted, although table_sys does not list it";
    EXPECT_TRUE(M("mail").IsNull());
    Ask<CCMD30001>(UPDATE_NEW_STEP, "8");
    Restart();
    EXPECT_EQ(Decrypt(ReadFile(PathOf("pnewstep")), kKey), R"([{"key":"1"},{"key":"8"}])");
    EXPECT_EQ(M("pnewstep").Count(), 2);
}

TEST_F(SaveFiles, TheTablesOfASurvivorWhosePlayerIsGoneAreMovedAsideWholeAndToldOnce) {
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    const auto files = [&](const std::string& in) {
        std::map<std::string, std::string> bytes;
        for (const std::string& file : engine::ListFiles(in)) {
            if (file.ends_with(".db") && file.find('/') == std::string::npos) bytes[file] = ReadFile(in + file);
        }
        return bytes;
    };
    const auto expectMovedTo = [&](const std::string& aside, const std::map<std::string, std::string>& before) {
        const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].textKey, "SAVE_SET_ASIDE");
        EXPECT_EQ(notices[0].name, folder + aside);
        EXPECT_FALSE(notices[0].closesGame);
        EXPECT_EQ(files(folder + aside), before);
        EXPECT_FALSE(engine::FileExists(folder + aside + "moving"));
        EXPECT_THAT(files(folder), IsEmpty());
    };

    // A new player's account, made before the role: nothing of a survivor yet.
    Ask<CCMD90000>(GET_ACCOUNT, "device");
    Restart();
    EXPECT_FALSE(M("nr_user").IsNull());
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());

    Ask(CREATE_ROLE, Role());
    Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1);
    Restart();
    engine::DeleteFile(PathOf("player"));
    // One that cannot be decoded may hold anything, so it goes with the rest.
    WriteFile(PathOf("player_fuben"), "not hex");
    const auto first = files(folder);
    EXPECT_TRUE(M("nr_user").IsNull());
    expectMovedTo("earlier-survivor/", first);
    EXPECT_EQ(Login().Count(), 1) << "no role";
    Ask(CREATE_ROLE, Role());
    EXPECT_EQ(Login()["goods"].Count(), 3);

    // A move that a kill cut short after its first file goes on into the same folder.
    Restart();
    engine::DeleteFile(PathOf("player"));
    const auto second = files(folder);
    WriteFile(folder + "earlier-survivor2/moving", "");
    engine::MoveFile(PathOf("goods"), folder + "earlier-survivor2/goods.db");
    M("goods");
    expectMovedTo("earlier-survivor2/", second);
    EXPECT_EQ(ReadFile(folder + "earlier-survivor/player_fuben.db"), "not hex");
    Restart();
    M("player");
    EXPECT_THAT(Loomkit::PlayerNotices::Instance().TakeAll(), IsEmpty());
}

TEST_F(SaveFiles, ADamagedFileIsReportedWithItsPathAndLeftAlone) {
    Ask(CREATE_ROLE, Role());
    Restart();
    const std::string whole = ReadFile(PathOf("goods"));
    for (const std::string& damaged : {whole.substr(0, 32), whole.substr(2), std::string("not hex"),
                                       Encrypt("[{", kKey), Encrypt("17", kKey), Encrypt("[1]", kKey)}) {
        WriteFile(PathOf("goods"), damaged);
        EXPECT_THAT(FailureOf("goods"), HasSubstr(PathOf("goods")));
        EXPECT_THROW(Login(), Error);
        Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
        Wait();
        EXPECT_EQ(ReadFile(PathOf("goods")), damaged);
    }
    WriteFile(PathOf("goods"), whole);
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SaveFiles, AnEmptyFileOfASavedTableIsDamageWhileAMissingOneIsNew) {
    Ask(CREATE_ROLE, Role());
    Restart();
    for (const std::string table : {"player", "table_sys"}) {
        const std::string whole = ReadFile(PathOf(table));
        for (const std::string empty : {"", " \r\n\t", "\xEF\xBB\xBF", "\xEF\xBB\xBF \n"}) {
            SCOPED_TRACE(testing::PrintToString(empty));
            WriteFile(PathOf(table), empty);
            Restart();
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
        EXPECT_THAT(engine::ListFiles(folder), testing::Each(testing::EndsWith(".db")));
    }
}

TEST_F(SaveFiles, AFightThatADamagedFileKeepsFromStartingCostsNoEnergy) {
    Ask(CREATE_ROLE, Role());
    Restart();
    WriteFile(PathOf("player_fuben"), "not hex");
    const int energy = Held("energy");
    EXPECT_THROW(Ask<CCMD12005>(ENTER_SCENE, 1, 101, 1), Error);
    EXPECT_EQ(Held("energy"), energy);
}

TEST_F(SaveFiles, AWrongKeyOpensNothingAndIsNeverShown) {
    Ask(CREATE_ROLE, Role());
    Wait();
    const std::string player = ReadFile(PathOf("player"));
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
    // Every table of a save, whether this one has its file yet or not.
    for (const std::string table :
         {"player",        "player_attribute", "goods",         "goods_attribute",    "skill",
          "player_tujian", "nr_user",          "pnewstep",      "player_newstep_log", "player_task",
          "palyer_skill",  "shop_limit",       "mail",          "pay_total",          "lbdata",
          "player_map",    "player_fuben",     "player_fuben2", "player_fuben_award", "player_dialycheck",
          "temp_object",   "revisedgoods",     "autoId",        "table_sys"}) {
        SCOPED_TRACE(table);
        const std::string path = PathOf(table);
        const std::optional<std::string> bytes = engine::ReadFileIfExists(path);
        engine::DeleteFile(path);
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
        Restart();
        EXPECT_EQ(ReadFile(path + "/mine"), "kept");
        engine::DeleteFolder(path);
        if (bytes) WriteFile(path, *bytes);
    }
    EXPECT_EQ(Login()["goods"].Count(), 3);
}

TEST_F(SaveFiles, AFolderThatCannotBeMadeReadyIsToldAsAFileNotWritten) {
    Ask(CREATE_ROLE, Role());
    Restart();
    // A pass that a kill cut short after its marker, whose file cannot take the table's place now.
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    WriteFile(PathOf("player") + ".next", ReadFile(PathOf("player")));
    WriteFile(folder + "save.complete", "");
    {
        const FileFault fullDisk(1);
        EXPECT_THROW(M("player"), engine::FileError);
    }
    const std::vector<Loomkit::PlayerNotice> notices = Loomkit::PlayerNotices::Instance().TakeAll();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].textKey, "SAVE_NOT_OPENED_DISK_FULL");
    EXPECT_EQ(notices[0].name, PathOf("player"));
    EXPECT_TRUE(TableStore::TakeUnreadable());
}

class SavePass : public LocalServerTest {
protected:
    /// Buys a rifle with the files failing from one operation on, for each operation in turn, and restarts after each:
    /// the tables are as they were before the purchase or after it, and `check` holds.
    void ExpectEachCutWhole(const std::function<void()>& check) {
        std::set<bool> outcomes;
        for (int operation = 1;; ++operation) {
            SCOPED_TRACE(operation);
            Player().SetReal("gold", 1000);
            Player().Set("cell_num", 1000);
            Login();
            TableStore::Instance().WaitForSaves();
            const auto before = AllTables();
            std::optional<FileFault> fault(std::in_place, operation, FileFault::Lasting::FromThenOn);
            Ask<CCMD15019>(BUY_SHOP_GOODS, 0, kRifleOffer);
            const auto after = AllTables();
            support::RestartEngine();
            const bool wasCutOff = fault->Happened();
            fault.reset();
            EXPECT_EQ(support::TakeError("could not be saved"), wasCutOff);

            Restart();
            const auto found = AllTables();
            ASSERT_TRUE(found == after || (wasCutOff && found == before));
            check();
            if (!wasCutOff) break;
            outcomes.insert(found == after);
        }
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
            EXPECT_EQ(std::filesystem::read_symlink(link, isNoLink), target) << link;
        }
        EXPECT_THAT(engine::ListFiles(synced), ElementsAre("goods-link", "goods.db", "player.db"));
    });
}

TEST_F(SavePass, AfterAnyOneFailureTheNextPassSavesEverything) {
    const std::string folder = PathOf("goods").substr(0, PathOf("goods").rfind('/'));
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        Login();
        TableStore::Instance().WaitForSaves();
        {
            const FileFault fault(operation);
            Player().Add("gold", 5);
            Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
            TableStore::Instance().WaitForSaves();
            if (!fault.Happened()) break;
        }
        EXPECT_TRUE(support::TakeError("could not be saved"));
        // The player's text goes back to what was last written, while its file may or may not have changed.
        Player().Subtract("gold", 5);
        Ask(GET_ALL_TASK);
        TableStore::Instance().WaitForSaves();
        EXPECT_THAT(engine::ListFiles(folder), testing::Each(testing::EndsWith(".db")));
        const auto expected = AllTables();
        Restart();
        ASSERT_EQ(AllTables(), expected);
    }
}

TEST_F(SavePass, AFailureIsToldOnceByItsKindUntilAPassSucceedsAndAtQuitOnStandardError) {
    support::SubstituteTable("lan", OrderedMap<std::string, std::string>{{"SAVE_FAILED_DISK_FULL", "Full: %name%"},
                                                                         {"SAVE_FAILED", "Other: %name%, %reason%"}});
    LanguageManager::Instance().InitData();
    // The boxes that a pass and a frame bring.
    const auto passAndTell = [this] {
        Player().Add("gold", 1);
        Ask(GET_ALL_TASK);
        TableStore::Instance().WaitForSaves();
        engine::Loop::RunFrame(0);
        std::vector<std::string> messages;
        for (const auto& box : std::exchange(game->hud->boxes, {})) messages.push_back(box.message);
        return messages;
    };
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    // A pass still on its way would fail at the folder's sync, which names no file.
    TableStore::Instance().WaitForSaves();
    {
        const FileFault fullDisk(1, FileFault::Lasting::FromThenOn);
        EXPECT_THAT(passAndTell(), ElementsAre(testing::MatchesRegex("Full: " + folder + "[A-Za-z_]+\\.db")));
        EXPECT_THAT(passAndTell(), IsEmpty()) << "the player was told already";
    }
    EXPECT_THAT(passAndTell(), IsEmpty());
    EXPECT_TRUE(support::TakeError("could not be saved"));

    // A folder in the way of the player's new file fails each pass without filling the disk.
    WriteFile(PathOf("player") + ".next/in the way", "");
    EXPECT_THAT(passAndTell(), ElementsAre("Other: " + PathOf("player") + ", Is a directory"));
    EXPECT_THAT(passAndTell(), IsEmpty());
    support::RestartEngine();
    EXPECT_TRUE(support::TakeError("could not be saved before it closed"));
    EXPECT_TRUE(TableStore::TakeUnsavedAtQuit());
    EXPECT_FALSE(TableStore::TakeUnsavedAtQuit());
    support::TakeError("could not be saved");
    engine::DeleteFolder(PathOf("player") + ".next");
}

TEST_F(SavePass, WritesNothingWhenNothingChanged) {
    TableStore::Instance().WaitForSaves();
    const FileFault fault(1);
    Login();
    TableStore::Instance().WaitForSaves();
    EXPECT_FALSE(fault.Happened());
}

TEST_F(SavePass, KeepsWhatChangedOutsideACommand) {
    LocalManager::Instance().UpdatePlayer("honour", "15");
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
    EXPECT_EQ(PostMail(""), 2);
    EXPECT_EQ(M("mail").Count(), 2);
    EXPECT_TRUE(LocalManager::Instance().GetLiBao(4));
    EXPECT_FALSE(LocalManager::Instance().GetLiBao(3));
}

}  // namespace
}  // namespace nightreap::localserver
