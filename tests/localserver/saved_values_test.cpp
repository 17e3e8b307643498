#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
#include "framework/store/db_manager.hpp"
#include "game/data/config/language_manager.hpp"
#include "localserver/server_fixture.hpp"
#include "localserver/tables/game_tables.hpp"
#include "localserver/tables/table_file.hpp"
#include "support/tables.hpp"

namespace nightreap::localserver {
namespace {

using engine::ReadFile;
using engine::WriteFile;

class SavedValues : public NoRoleTest {
protected:
    static constexpr const char* kKey = "testkey8";

    SavedValues() {
        engine::settings::SetString("table_key", kKey);
        // As a save that has been played has them: guide steps, a skill, a check-in, a fight won, a draw, a mail.
        Ask(CREATE_ROLE, Role());
        Ask<CCMD30001>(UPDATE_NEW_STEP, "1");
        Ask<CCMD15303>(BUY_SKILL, 1);
        engine::WallClock::Simulate(engine::DateTime{2026, 12, 29, 12, 0, 0}.ToUnix());
        Login();
        Ask<CCMD61000>(DIALY_CHECK_IN, "12_1", "0");
        Win(101);
        Ask<CCMD15300>(BET_GOODS, 1, 1, 0);
        PostMail("1|500");
        TableStore::Instance().WaitForSaves();
    }

    /// Starts again on the files and sends what the title's tap sends first. Gives the boxes that the player saw.
    std::vector<std::string> TapToStart() { return AfterRestart(GET_ACCOUNT, Make<CCMD90000>("device")); }
    std::vector<std::string> LogIn() { return AfterRestart(LOGIN, Make<CCMD10000>()); }

    std::vector<std::string> AfterRestart(uint16_t cmd, const Shared<BaseCommand>& request) {
        Restart();
        support::SubstituteTable("lan", OrderedMap<std::string, std::string>{{"DAMAGED_SAVE", "damaged: %name%"}});
        LanguageManager::Instance().InitData();
        game->hud->boxes.clear();
        isAnswered = game->Ask(cmd, request) != nullptr;
        std::vector<std::string> boxes;
        for (const auto& box : game->hud->boxes) boxes.push_back(box.message);
        return boxes;
    }

    bool isAnswered = false;

    /// The values that no field of that kind can hold.
    static std::vector<Json> Misfits(FieldKind kind) {
        std::vector<Json> misfits = {Json(), Json::Parse("[1]"), Json::Parse(R"({"a":1})"), Json::Parse("true")};
        if (kind == FieldKind::Text || kind == FieldKind::Number) return misfits;
        misfits.emplace_back(kind == FieldKind::Long ? Json::Parse("1e30") : Json(0.5));
        misfits.emplace_back(kind == FieldKind::Long ? Json::Parse("123456789012345678901234")
                                                     : Json(int64_t{1} << 40));
        if (kind == FieldKind::Seconds) misfits.emplace_back(-1);
        misfits.emplace_back("ten");
        return misfits;
    }
};

TEST_F(SavedValues, EveryFieldOfEveryTableThatHoldsWhatTheGameCannotUseIsNamedInTheBoxAndKept) {
    const std::string folder = Loomkit::DBManager::Instance().DBFolder();
    int fields = 0;
    for (const GameTable& table : GameTables()) {
        const std::string path = PathOf(table.name);
        const std::optional<std::string> sound = engine::ReadFileIfExists(path);
        const std::string text = sound ? Decrypt(*sound, kKey) : std::string();
        if (text.empty()) continue;
        const Json rows = Json::Parse(text, "a table", Json::Empties::Untyped);
        const Json first = rows.IsArray() ? rows[0] : rows;
        for (const auto& [field, held] : first.Members()) {
            const FieldKind kind = table.KindOf(field);
            if (kind == FieldKind::Anew) continue;
            ++fields;
            for (const Json& misfit : Misfits(kind)) {
                SCOPED_TRACE(fmt::format("{} \"{}\": {}", table.name, field, misfit.Write()));
                first.Set(field, misfit);
                const std::string edited = Encrypt(rows.Write(), kKey);
                WriteFile(path, edited);
                EXPECT_THAT(TapToStart(), ElementsAre("damaged: " + path));
                EXPECT_TRUE(support::TakeError(path));
                TableStore::Instance().WaitForSaves();
                EXPECT_EQ(ReadFile(path), edited) << "nothing was written over it";
            }
            first.Set(field, held);
        }
        WriteFile(path, *sound);
        EXPECT_THAT(TapToStart(), IsEmpty()) << table.name << " put back plays on";
    }
    EXPECT_GT(fields, 200) << "a played save has them all";
    Restart();
    EXPECT_EQ(Login()["playerinfo"]["nickname"].ToText(), "Ada");
}

TEST_F(SavedValues, ATableWithoutAFieldIsPlayedOnWithItsDefaultOrNamedInTheBox) {
    for (const GameTable& table : GameTables()) {
        const std::string path = PathOf(table.name);
        const std::optional<std::string> sound = engine::ReadFileIfExists(path);
        const std::string text = sound ? Decrypt(*sound, kKey) : std::string();
        if (text.empty()) continue;
        const Json rows = Json::Parse(text, "a table", Json::Empties::Untyped);
        const Json first = rows.IsArray() ? rows[0] : rows;
        for (const auto& [field, held] : first.Members()) {
            SCOPED_TRACE(fmt::format("{} without \"{}\"", table.name, field));
            first.Remove(field);
            const std::string edited = Encrypt(rows.Write(), kKey);
            WriteFile(path, edited);
            const std::vector<std::string> boxes = LogIn();
            if (!isAnswered) {
                EXPECT_THAT(boxes, ElementsAre("damaged: " + path)) << "the title is never silent";
                EXPECT_TRUE(support::TakeError(path));
                TableStore::Instance().WaitForSaves();
                EXPECT_EQ(ReadFile(path), edited) << "nothing was written over it";
            }
            support::TakeErrors();
            WriteFile(path, *sound);
            first.Set(field, held);
        }
    }
}

TEST_F(SavedValues, ASurvivorOfACareerSexOrLevelThatTheGameDoesNotHaveIsNamedInTheBoxAndKept) {
    const std::string path = PathOf("player");
    const std::string sound = ReadFile(path);
    const Json player = Json::Parse(Decrypt(sound, kKey), "a table", Json::Empties::Untyped);
    const int offset = player[RAND_NUM_NAME].ToInt();
    const std::pair<std::string, int> edits[] = {{"career", 9}, {"sex", 7}, {"level", offset}, {"level", offset + 101}};
    for (const auto& [field, value] : edits) {
        SCOPED_TRACE(fmt::format("{}: {}", field, value));
        const Json edited = player.Clone();
        edited.Set(field, value);
        WriteFile(path, Encrypt(edited.Write(), kKey));
        EXPECT_THAT(LogIn(), ElementsAre("damaged: " + path));
        EXPECT_TRUE(support::TakeError(path));
        TableStore::Instance().WaitForSaves();
        EXPECT_EQ(ReadFile(path), Encrypt(edited.Write(), kKey)) << "nothing was written over it";
    }
    WriteFile(path, sound);
    EXPECT_THAT(LogIn(), IsEmpty());
}

}  // namespace
}  // namespace nightreap::localserver
