#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <random>
#include <thread>

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "framework/store/db_manager.hpp"
#include "progress_journey.hpp"
#include "support/process.hpp"

namespace nightreap {
namespace {

/// The game runs in another process and buys ammunition without pause. A purchase changes several files, so a save
/// that holds half of one has lost or gained money.
class KilledGame : public ProgressJourney {
protected:
    static constexpr int kAmmoBox = 50095;
    static constexpr int kAmmoPrice = 80;

    static int Worth() { return Player().gold + Held(kAmmoBox) * kAmmoPrice; }

    static void WriteTheScript() {
        std::string script =
            "await StartWindow\ntap satrtGameBtn\nawait MainInfoWindow\nwait 1\ntap DialyCheckWindow/closeBtn\n"
            "tap ditu01\ntap WorldMap/city1\ntap content/101\ntap MapInfo/btnStart\n";
        for (int purchase = 0; purchase < 2000; ++purchase) script += "tap Other/btnBuy[0]\ntext Other/btnStart\n";
        engine::WriteFile(support::TestFolder() + "/script", script);
    }

    static std::string Output() { return engine::ReadFile(support::TestFolder() + "/output"); }

    /// A file of a pass, or one that a write has not yet put in its place.
    bool IsSaveUnfinished() const {
        return std::ranges::any_of(folders_, [](const std::string& folder) {
            return std::ranges::any_of(std::filesystem::directory_iterator(folder), [](const auto& file) {
                const auto extension = file.path().extension();
                return extension == ".next" || extension == ".complete" || extension == engine::kUnfinishedSuffix;
            });
        });
    }

    /// The money and the goods, kept in another folder by links from their places.
    void LinkTheTablesThatAPurchaseChanges() {
        const std::string synced = support::TestFolder() + "/synced/";
        engine::CreateFolder(synced);
        folders_.push_back(synced);
        for (const std::string table : {"player.db", "goods.db"}) {
            engine::MoveFile(folders_.front() + table, synced + table);
            links_[folders_.front() + table] = synced + table;
            ASSERT_EQ(symlink((synced + table).c_str(), (folders_.front() + table).c_str()), 0);
        }
    }

    void ExpectTheLinksToStay() const {
        for (const auto& [link, target] : links_) {
            std::error_code isNoLink;
            EXPECT_EQ(std::filesystem::read_symlink(link, isNoLink), target) << link;
        }
    }

    /// Lets a few purchases through, or none, and strikes a moment after a save has begun.
    void KillWhileSaving() {
        const int purchases = std::uniform_int_distribution(0, 5)(random_);
        const std::chrono::microseconds delay(std::uniform_int_distribution(0, 4000)(random_));
        engine::WriteFile(support::TestFolder() + "/output", "");
        support::Process game(fmt::format("'{}/bin/nightreap-drive' script >>output 2>&1", support::BuildFolder()));
        while (std::ranges::count(Output(), '\n') < purchases || !IsSaveUnfinished()) {
            ASSERT_TRUE(game.IsRunning()) << Output();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(delay);
        ASSERT_TRUE(game.IsRunning()) << Output();
        game.Stop(SIGKILL);
    }

    /// Only a kill that leaves a save unfinished counts.
    void ExpectToSurvive(int kills, bool throughLinks = false) {
        // The other process goes by the real date.
        engine::WallClock::Simulate(std::time(nullptr));
        support::StageSave({.gold = 5'000'000});
        WriteTheScript();
        GoHome();
        folders_ = {Loomkit::DBManager::Instance().DBFolder()};
        const int worth = Worth();
        int held = Held(kAmmoBox);
        Quit();
        if (throughLinks) {
            ASSERT_NO_FATAL_FAILURE(LinkTheTablesThatAPurchaseChanges());
        }

        int tries = 0;
        for (int hits = 0; hits < kills; ++tries) {
            ASSERT_LT(tries, 20 * kills) << "the kills keep missing the saves";
            ASSERT_NO_FATAL_FAILURE(KillWhileSaving());
            hits += IsSaveUnfinished();
            GoHome();
            ASSERT_EQ(Worth(), worth) << "after kill " << tries;
            ASSERT_GE(Held(kAmmoBox), held) << "after kill " << tries;
            held = Held(kAmmoBox);
            Quit();
            ASSERT_FALSE(IsSaveUnfinished()) << testing::PrintToString(engine::ListFiles(folders_.front()));
            ExpectTheLinksToStay();
        }
        EXPECT_GT(held, 0);
        std::cout << tries << " kills, " << kills << " of them in the middle of a save, " << held
                  << " purchases kept\n";
    }

private:
    /// The save's folder, and the one that its links lead to.
    std::vector<std::string> folders_;
    std::map<std::string, std::string> links_;
    std::mt19937 random_;
};

using LongKilledGame = KilledGame;

TEST_F(KilledGame, StartsWithAWholeSave) { ExpectToSurvive(3); }

TEST_F(KilledGame, StartsWithAWholeSaveWhoseTablesAreLinksAndTheLinksStay) { ExpectToSurvive(3, true); }

TEST_F(LongKilledGame, StartsWithAWholeSaveAHundredTimes) { ExpectToSurvive(100); }

}  // namespace
}  // namespace nightreap
