#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "engine/render/image.hpp"
#include "engine/text/text.hpp"
#include "localserver/tables/table_store.hpp"
#include "support/journey.hpp"
#include "support/process.hpp"

namespace {

using engine::Vec2;
using support::Process;
using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience = 180s) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(250ms);
    }
    return true;
}

std::string Read(const std::string& name) {
    const std::string path = support::TestFolder() + "/" + name;
    return std::filesystem::exists(path) ? engine::ReadFile(path) : "";
}

/// An X server with no monitor. Points count from the bottom left, as the driver's do.
class VirtualScreen {
public:
    explicit VirtualScreen(glm::ivec2 size = {1280, 720})
        : size_(size),
          server_(fmt::format("Xvfb -displayfd 3 -screen 0 {}x{}x24 -fbdir . 3>display 2>xvfb.log", size.x, size.y)) {
        if (!Eventually([] { return Read("display").ends_with('\n'); }, 30s))
            throw engine::Error("{}", Read("xvfb.log"));
    }

    static std::string Environment() {
        return "env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DISPLAY=:" +
               engine::Trim(Read("display"));
    }

    static bool Do(const std::string& input) {
        return std::system(fmt::format("{} xdotool {}", Environment(), input).c_str()) == 0;
    }

    /// What the tool prints, or nothing when it fails.
    static std::string Ask(const std::string& input) {
        const std::string answer = support::TestFolder() + "/answer";
        return Do(fmt::format("{} > '{}'", input, answer)) ? engine::ReadFile(answer) : "";
    }

    /// Waits until the game's window is up, and gives it the focus.
    static bool AwaitGameWindow() {
        return Eventually([] { return Do("search --onlyvisible --name Nightreap windowfocus"); });
    }

    void Click(Vec2 point) const {
        Do(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 sleep 0.1 mouseup 1", point.x, size_.y - point.y));
    }

    /// Red, green and blue. The server's file ends with the pixels, in rows from the top.
    glm::ivec3 Pixel(glm::ivec2 point) const {
        const std::string dump = Read("Xvfb_screen0");
        const size_t at = dump.size() - 4 * static_cast<size_t>((point.y + 1) * size_.x - point.x);
        return {uint8_t(dump.at(at + 2)), uint8_t(dump.at(at + 1)), uint8_t(dump.at(at))};
    }

    /// Saves the screen as SUITE.TEST.NAME.png when NIGHTREAP_SHOTS names a folder, as a journey's shots are.
    void Snap(std::string_view name) const {
        const char* folder = std::getenv("NIGHTREAP_SHOTS");
        if (!folder) return;
        const std::string dump = Read("Xvfb_screen0");
        engine::Image shot = engine::Image::Filled(size_.x, size_.y, {});
        const size_t start = dump.size() - 4 * shot.pixels.size();
        for (size_t pixel = 0; pixel < shot.pixels.size(); ++pixel) {
            const char* bgr = dump.data() + start + 4 * pixel;
            shot.pixels[pixel] = {uint8_t(bgr[2]), uint8_t(bgr[1]), uint8_t(bgr[0]), 255};
        }
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        engine::WriteFile(fmt::format("{}/{}.{}.{}.png", folder, test.test_suite_name(), test.name(), name),
                          shot.EncodePng());
    }

private:
    glm::ivec2 size_;
    Process server_;
};

bool IsGreen(glm::ivec3 color) { return color.g > 120 && color.g > color.r + 30 && color.g > color.b + 50; }
bool IsOrange(glm::ivec3 color) { return color.r > 110 && color.r > color.g * 2 && color.b < 30; }
bool IsRed(glm::ivec3 color) { return color.r > 180 && color.g < 110 && color.b < 110; }
/// The amber of a box's button.
bool IsAmber(glm::ivec3 color) {
    return color.r > 200 && color.g > 100 && color.g < 200 && color.b < 110 && color.r > color.g + 40;
}

std::string GameCommand(std::string_view environment) {
    return fmt::format("{} '{}/bin/nightreap' >game.log 2>&1", environment, support::BuildFolder());
}

constexpr std::string_view kUnseen = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";

TEST(GameProgram, SavesWhenItIsToldToEnd) {
    const std::string& data = engine::PersistentDataPath();
    Process game(GameCommand(kUnseen));
    ASSERT_TRUE(Eventually([&] { return engine::FileExists(data + "/version.txt"); })) << Read("game.log");
    EXPECT_FALSE(engine::FileExists(data + "/DB/a.db"));
    EXPECT_TRUE(game.Stop()) << Read("game.log");
    EXPECT_TRUE(engine::FileExists(data + "/DB/a.db"));
}

TEST(GameProgram, PrintsItsOrdinaryLogLinesOnlyWhenAskedTo) {
    const struct {
        std::string_view setting;
        bool verbose;
    } kCases[] = {{"-u NIGHTREAP_VERBOSE", false},
                  {"NIGHTREAP_VERBOSE=", false},
                  {"NIGHTREAP_VERBOSE=0", false},
                  {"NIGHTREAP_VERBOSE=1", true}};
    for (int number = 0; const auto& [setting, verbose] : kCases) {
        SCOPED_TRACE(setting);
        const std::string home = fmt::format("{}/home{}", support::TestFolder(), number++);
        Process game(GameCommand(
            fmt::format("env {} XDG_DATA_HOME='{}' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy", setting, home)));
        // The first start copies the packaged files, and says how many.
        ASSERT_TRUE(Eventually([&] { return engine::FileExists(home + "/nightreap/version.txt"); }))
            << Read("game.log");
        EXPECT_TRUE(game.Stop()) << Read("game.log");
        EXPECT_EQ(Read("game.log").find("extFiles.Count") != std::string::npos, verbose) << Read("game.log");
    }
}

TEST(GameProgram, SaysWhyItCannotStart) {
    EXPECT_EQ(Process(GameCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11,offscreen"))
                  .ExitCode(),
              1);
    EXPECT_THAT(Read("game.log"), testing::HasSubstr("There is no display"));

    // Nobody, not even root, can make a folder below a file.
    const std::string file = support::TestFolder() + "/file";
    engine::WriteFile(file, "mine");
    const VirtualScreen screen;
    Process game(GameCommand(fmt::format("{} XDG_DATA_HOME='{}'", screen.Environment(), file)));
    ASSERT_TRUE(Eventually([&] { return Read("game.log").find(file + "/nightreap") != std::string::npos; }));
    // The tip box's button, in the middle of the screen.
    EXPECT_TRUE(Eventually([&] {
        screen.Click({640, 280});
        return !game.IsRunning();
    })) << Read("game.log");
    EXPECT_EQ(game.ExitCode(), 1);
    EXPECT_EQ(Read("file"), "mine");
}

TEST(GameProgram, OpensAWindowThatASmallScreenHasRoomFor) {
    const VirtualScreen screen({1024, 768});
    Process game(GameCommand(screen.Environment()));
    std::map<std::string, int> window;
    ASSERT_TRUE(Eventually([&] {
        for (const std::string& line :
             engine::SplitLines(screen.Ask("search --onlyvisible --name Nightreap getwindowgeometry --shell"))) {
            if (const size_t equals = line.find('='); equals != std::string::npos)
                window[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
        }
        return window.contains("HEIGHT");
    })) << Read("game.log");
    // The largest whole size of the design's shape that fits, and all of it on the screen.
    EXPECT_EQ(window["WIDTH"], 1024);
    EXPECT_EQ(window["HEIGHT"], 576);
    EXPECT_GE(window["X"], 0);
    EXPECT_GE(window["Y"], 0);
    EXPECT_LE(window["X"] + window["WIDTH"], 1024);
    EXPECT_LE(window["Y"] + window["HEIGHT"], 768);
    EXPECT_TRUE(game.Stop()) << Read("game.log");
}

/// Every file below the folder, with its bytes and its time of change.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> FilesBelow(const std::string& folder) {
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        files[path] = {entry.is_regular_file() ? engine::ReadFile(path) : "", entry.last_write_time()};
    }
    return files;
}

TEST(GameProgram, ASecondCopyWritesNothingInTheFolderOfTheFirst) {
    const std::string& data = engine::PersistentDataPath();
    // Without a language, the first text read would choose one and store it.
    engine::WriteFile(data + "/settings.json", R"({"home_url": "http://mine"})");
    const auto before = FilesBelow(data);
    // Holds the folder as a running copy does.
    Process first(fmt::format("sh -c 'exec 9<\"$0\" && flock 9 && touch held && exec sleep 600' '{}'", data));
    ASSERT_TRUE(Eventually([] { return std::filesystem::exists(support::TestFolder() + "/held"); }, 30s));

    Process second(GameCommand(kUnseen));
    ASSERT_TRUE(Eventually([&] { return Read("game.log").find("already running") != std::string::npos; }))
        << Read("game.log");
    // Long enough for the frames that would write the settings.
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(second.Stop()) << "it ends as a start that failed";
    EXPECT_EQ(FilesBelow(data), before) << Read("game.log");
}

using RealWindow = support::Journey;

TEST_F(RealWindow, TakesMouseAndKeysThroughTheTitleAndIntoAFight) {
    // A run without a window finds where things lie. It gets no further than the guide's first words, which are not
    // saved.
    support::StageSave({.guide = support::StagedSave::Guide::NotBegun});
    Start();
    Await("StartWindow");
    const Vec2 start = PointOn("satrtGameBtn");
    Tap("satrtGameBtn");
    Await("NewStepWindow");
    const auto placeOf = [&](const char* path) {
        return (Vec2(engine::Node::FindInScene(path)->Position()) + Vec2(16.f / 9, 1)) * 360.f;
    };
    const Vec2 healthBar = placeOf("playerInfoBar/HPBar") - Vec2(110, 0);
    const Vec2 pushedStick = placeOf("joystickMove") + Vec2(60, 0);
    Quit();

    const VirtualScreen screen;
    Process game(GameCommand(screen.Environment()));
    ASSERT_TRUE(screen.AwaitGameWindow()) << Read("game.log");
    ASSERT_TRUE(Eventually([&] {
        screen.Click(start);
        return IsGreen(screen.Pixel(healthBar));
    })) << Read("game.log");

    EXPECT_FALSE(IsOrange(screen.Pixel(pushedStick)));
    EXPECT_TRUE(Eventually([&] {
        screen.Click(start);
        screen.Do("keydown d");
        const bool isPushed = Eventually([&] { return IsOrange(screen.Pixel(pushedStick)); }, 2s);
        screen.Do("keyup d");
        return isPushed;
    })) << "the key does not push the stick";

    EXPECT_TRUE(game.Stop());
    EXPECT_THAT(engine::ToLower(Read("game.log")), Not(testing::HasSubstr("error")));
}

TEST_F(RealWindow, EndsWithAFailureWhenItsLastSaveCouldNotBeWritten) {
    support::StageSave({.level = 5});
    Start();
    Await("StartWindow");
    const Vec2 start = PointOn("satrtGameBtn");
    Quit();
    // A folder in the way of the list of tables fails every save, as a full disk would.
    engine::WriteFile(engine::PersistentDataPath() + "/DB/table_sys.db.next/in the way", "");

    const VirtualScreen screen;
    Process game(GameCommand(screen.Environment()));
    ASSERT_TRUE(screen.AwaitGameWindow()) << Read("game.log");
    ASSERT_TRUE(Eventually([&] {
        screen.Click(start);
        return Read("game.log").find("The game could not be saved") != std::string::npos;
    })) << Read("game.log");
    EXPECT_FALSE(game.Stop()) << "the exit code says that all is well";
    EXPECT_THAT(Read("game.log"), testing::HasSubstr("could not be saved before it closed"));
}

TEST_F(RealWindow, EndsWithAFailureWhenTheDeviceRecordCouldNotBeWrittenAsItQuit) {
    support::StageSave({.level = 5});
    // A folder in the way of the record's fresh copy fails its save at quit, where no box can say it.
    engine::WriteFile(engine::PersistentDataPath() + "/DBCache/a.db/in the way", "");

    const VirtualScreen screen;
    Process game(GameCommand(screen.Environment()));
    ASSERT_TRUE(screen.AwaitGameWindow()) << Read("game.log");
    // Once its start is through, the game saves the record as it quits.
    ASSERT_TRUE(Eventually([] { return engine::FileExists(engine::PersistentDataPath() + "/version.txt"); }))
        << Read("game.log");
    EXPECT_FALSE(game.Stop()) << "the exit code says that all is well";
    EXPECT_THAT(Read("game.log"), testing::HasSubstr("The game ended with a save that failed: " +
                                                     engine::PersistentDataPath() + "/DB/a.db could not be written"));
}

TEST_F(RealWindow, NamesASaveFileThatCannotBeReadAndEndsWithAFailureOnceTheBoxIsRead) {
    support::StageSave({.level = 5});
    const std::string table = engine::PersistentDataPath() + "/DB/player.db";
    const std::string bytes = engine::ReadFile(table);
    // Root may read any file, so there a folder stands in its place.
    const bool isFolder = geteuid() == 0;
    if (isFolder) {
        engine::DeleteFile(table);
        engine::WriteFile(table + "/mine", "kept");
    } else {
        ASSERT_EQ(chmod(table.c_str(), 0), 0);
    }
    // A run without a window finds where the title's button and the box's lie.
    Start();
    Await("StartWindow");
    const Vec2 start = PointOn("satrtGameBtn");
    Tap("satrtGameBtn");
    Await("AlertWin");
    const Vec2 sure = PointOn("AlertWin/OkBtn");
    Quit();
    EXPECT_TRUE(support::TakeError(table));
    EXPECT_TRUE(nightreap::localserver::TableStore::TakeUnreadable());

    const VirtualScreen screen;
    Process game(GameCommand(screen.Environment()));
    ASSERT_TRUE(screen.AwaitGameWindow()) << Read("game.log");
    ASSERT_TRUE(Eventually([&] {
        screen.Click(start);
        return Read("game.log").find("Cannot read " + table) != std::string::npos;
    })) << Read("game.log");
    // Once its button is drawn, the box is there for the player to read.
    EXPECT_TRUE(Eventually([&] { return IsAmber(screen.Pixel(sure)); }, 60s)) << Read("game.log");
    screen.Snap("box");
    EXPECT_TRUE(game.IsRunning()) << "the game closed before the player could read why";
    EXPECT_TRUE(Eventually([&] {
        screen.Click(sure);
        return !game.IsRunning();
    })) << Read("game.log");
    EXPECT_EQ(game.ExitCode(), 1);
    EXPECT_THAT(Read("game.log"),
                testing::HasSubstr("The game stopped, since the save could not be opened: Cannot read " + table));
    if (isFolder) {
        EXPECT_EQ(engine::ReadFile(table + "/mine"), "kept");
    } else {
        ASSERT_EQ(chmod(table.c_str(), 0644), 0);
        EXPECT_EQ(engine::ReadFile(table), bytes);
    }
}

TEST_F(RealWindow, EndsWellWhenTheDeviceRecordThatFailedIsSavedAsItQuits) {
    support::StageSave({.level = 5});
    Start();
    Await("StartWindow");
    const Vec2 start = PointOn("satrtGameBtn");
    Tap("satrtGameBtn");
    Await("MainInfoWindow");
    AwaitGone("SceneLoadingWnd");
    // There the day's check-in comes up first, by the real date.
    Tap("HomeInfoWindow/btnDialyCheck");
    Wait(1);
    const Vec2 checkIn = PointOn("DialyCheckWindow/closeBtn");
    Tap("DialyCheckWindow/closeBtn");
    const Vec2 advert = PointOn("btnCoinAD");
    Quit();
    // A folder in the way of the record's fresh copy fails each save of it, until it is taken away.
    const std::string& data = engine::PersistentDataPath();
    engine::DeleteFile(data + "/DBCache/a.db");
    engine::WriteFile(data + "/DBCache/a.db/in the way", "");

    const VirtualScreen screen;
    Process game(GameCommand(screen.Environment() + " NIGHTREAP_VERBOSE=1"));
    ASSERT_TRUE(screen.AwaitGameWindow()) << Read("game.log");
    // The hub asks for its notices as it comes up. The title may not take the first click yet, but a click once it has
    // gone would land on the check-in as it opens, and close it.
    ASSERT_TRUE(Eventually([&] {
        screen.Click(start);
        return Eventually([] { return Read("game.log").find("Command 15500") != std::string::npos; }, 20s);
    })) << Read("game.log");
    // The day's check-in comes up over it. Beside its button's cross lies the button's red.
    const glm::ivec2 closeButton(checkIn.x + 12, checkIn.y);
    ASSERT_TRUE(Eventually([&] { return IsRed(screen.Pixel(closeButton)); })) << Read("game.log");
    screen.Click(checkIn);
    // The advert's gift is counted in the record, whose save fails.
    ASSERT_TRUE(Eventually([&] {
        screen.Click(advert);
        return Read("game.log").find("Save DB <" + data + "/DB/a.db> Error") != std::string::npos;
    })) << Read("game.log");
    engine::DeleteFolder(data + "/DBCache/a.db");
    // The box's button, in the middle of the screen, closes the game, which saves the record as it quits.
    EXPECT_TRUE(Eventually([&] {
        screen.Click({640, 265});
        return !game.IsRunning();
    })) << Read("game.log");
    EXPECT_EQ(game.ExitCode(), 0) << Read("game.log");
    EXPECT_THAT(Read("game.log"), Not(testing::HasSubstr("ended with a save that failed")));
    EXPECT_NE(engine::ReadFile(data + "/DB/a.db"), "") << "the advert watched is counted";
}

}  // namespace
