#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/settings.hpp"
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

    /// A table of the played save as its file holds it, with its first row or its record, which an edit changes.
    struct Sample {
        const GameTable& table;
        std::string path, sound;
        Json rows, first;

        /// Writes the table as it stands now, as a hand edit in sound cipher text leaves it, and gives the file.
        std::string Write() const {
            std::string edited = Encrypt(rows.Write(), kKey);
            WriteFile(path, edited);
            return edited;
        }
    };

    /// Each table of the played save that holds a row or a member.
    static std::vector<Sample> Samples() {
        std::vector<Sample> samples;
        for (const GameTable& table : GameTables()) {
            const std::string path = PathOf(table.name);
            const std::string sound = engine::ReadFileIfExists(path).value_or("");
            const std::string text = sound.empty() ? sound : Decrypt(sound, kKey);
            if (text.empty()) continue;
            const Json rows = Json::Parse(text, "a table", Json::Empties::Untyped);
            samples.push_back({table, path, sound, rows, rows.IsArray() ? rows[0] : rows});
        }
        return samples;
    }

    /// The boxes name the file, and nothing was written over it.
    static void ExpectNamedAndKept(const std::vector<std::string>& boxes, const std::string& path,
                                   const std::string& edited) {
        EXPECT_THAT(boxes, ElementsAre("damaged: " + path));
        EXPECT_TRUE(support::TakeError(path));
        TableStore::Instance().WaitForSaves();
        EXPECT_EQ(ReadFile(path), edited) << "nothing was written over it";
    }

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
    int fields = 0;
    for (const Sample& sample : Samples()) {
        for (const auto& [field, held] : sample.first.Members()) {
            const FieldKind kind = sample.table.KindOf(field);
            if (kind == FieldKind::Anew) continue;
            ++fields;
            for (const Json& misfit : Misfits(kind)) {
                SCOPED_TRACE(fmt::format("{} \"{}\": {}", sample.table.name, field, misfit.Write()));
                sample.first.Set(field, misfit);
                const std::string edited = sample.Write();
                ExpectNamedAndKept(TapToStart(), sample.path, edited);
            }
            sample.first.Set(field, held);
        }
        WriteFile(sample.path, sample.sound);
        EXPECT_THAT(TapToStart(), IsEmpty()) << sample.table.name << " put back plays on";
    }
    EXPECT_GT(fields, 200) << "a played save has them all";
    Restart();
    EXPECT_EQ(Login()["playerinfo"]["nickname"].ToText(), "Ada");
}

TEST_F(SavedValues, ATableWithoutAFieldIsPlayedOnWithItsDefaultOrNamedInTheBox) {
    for (const Sample& sample : Samples()) {
        for (const auto& [field, held] : sample.first.Members()) {
            SCOPED_TRACE(fmt::format("{} without \"{}\"", sample.table.name, field));
            sample.first.Remove(field);
            const std::string edited = sample.Write();
            const std::vector<std::string> boxes = LogIn();
            if (!isAnswered) ExpectNamedAndKept(boxes, sample.path, edited);
            support::TakeErrors();
            WriteFile(sample.path, sample.sound);
            sample.first.Set(field, held);
        }
    }
}

TEST_F(SavedValues, ASurvivorOfACareerSexOrLevelThatTheGameDoesNotHaveIsNamedInTheBoxAndKept) {
    const Sample player = Samples().at(0);
    ASSERT_EQ(player.table.name, "player");
    const int offset = player.first[RAND_NUM_NAME].ToInt();
    const std::pair<std::string, int> edits[] = {{"career", 9}, {"sex", 7}, {"level", offset}, {"level", offset + 101}};
    for (const auto& [field, value] : edits) {
        SCOPED_TRACE(fmt::format("{}: {}", field, value));
        const Json held = player.first[field];
        player.first.Set(field, value);
        const std::string edited = player.Write();
        ExpectNamedAndKept(LogIn(), player.path, edited);
        player.first.Set(field, held);
    }
    WriteFile(player.path, player.sound);
    EXPECT_THAT(LogIn(), IsEmpty());
}

}  // namespace
}  // namespace nightreap::localserver
