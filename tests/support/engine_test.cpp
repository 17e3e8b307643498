/*
 * Runs every test inside an engine of its own, by way of a googletest listener. A test's start
 * makes a temporary data folder, begins to gather logged errors and starts the engine; its end
 * shuts the engine down and turns each error still gathered into a failure. A mutex guards the
 * gathered errors, which a test can take out before that.
 */
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/io/resources.hpp"
#include "engine/scene/loop.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

std::mutex errorMutex;
std::vector<std::string> errors;
std::string testFolder;

void StartEngine(int64_t unixSeconds) {
    engine::Random::Seed(1);
    engine::WallClock::Simulate(unixSeconds);
    engine::resources::AddRoot(BuildFolder() + "/fixtures/resources");
}

void NoteError(engine::LogLevel level, std::string_view, std::string_view message) {
    const std::lock_guard lock(errorMutex);
    if (level == engine::LogLevel::Error) errors.emplace_back(message);
}

class FreshEngine : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        testFolder = fs::temp_directory_path() / "nightreap-test-XXXXXX";
        if (!mkdtemp(testFolder.data())) throw std::runtime_error("Cannot make a temporary folder");
        setenv("XDG_DATA_HOME", testFolder.c_str(), 1);
        // Comes before the engine starts, so that errors logged by the start count too.
        listener_.emplace(NoteError);
        StartEngine(kTestEpoch);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The listener outlives the shutdown, whose errors count as well; taking the errors then
        // leaves none for the next test.
        engine::Loop::Shutdown();
        listener_.reset();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
        std::error_code ignored;
        fs::remove_all(testFolder, ignored);
    }

    std::optional<engine::LogListener> listener_;
};

}  // namespace

void GiveEachTestAFreshEngine() {
    setenv("TZ", "UTC", 1);
    tzset();
    // The 0 keeps a driver that the environment already names, whereas TZ is overwritten.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshEngine>().release());
}

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(errorMutex);
    return std::exchange(errors, {});
}

bool TakeError(std::string_view part) {
    const std::lock_guard lock(errorMutex);
    return std::erase_if(errors, [&](const std::string& error) { return error.find(part) != error.npos; }) > 0;
}

const std::string& TestFolder() { return testFolder; }

void RestartEngine() {
    const int64_t now = engine::WallClock::UnixSeconds();
    engine::Loop::Shutdown();
    StartEngine(now);
}

// For a program at /p/build/debug/tests/t this gives /p/build/debug, and the project folder is /p.
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }
std::string ProjectFolder() { return fs::path(BuildFolder()).parent_path().parent_path(); }

}  // namespace support
