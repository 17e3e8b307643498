#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "app/update/start_up_failures.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/display/display.hpp"
#include "engine/io/instance_lock.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "framework/store/data_base_loader.hpp"
#include "localserver/tables/table_store.hpp"
#include "main/boot.hpp"

namespace {

using engine::Loop;
using Clock = std::chrono::steady_clock;

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Loop::RequestQuit(); });
    // A connection that the server has closed is the request's error, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

void RunUntilQuit() {
    Clock::time_point frameStart = Clock::now();
    while (!Loop::IsQuitRequested()) {
        std::this_thread::sleep_until(frameStart + Clock::duration(std::chrono::seconds(1)) / Loop::TargetFrameRate());
        const Clock::time_point previous = std::exchange(frameStart, Clock::now());
        Loop::RunFrame(std::chrono::duration<float>(frameStart - previous).count());
    }
}

/// Shuts the engine down however the game ends.
struct RunningEngine {
    ~RunningEngine() { Loop::Shutdown(); }
};

/// Tells whether the game started, rather than stopping to say why it could not.
bool Play() {
    // Taken first, so that it is still held while the last saves are written.
    std::optional<engine::InstanceLock> lock;
    try {
        lock.emplace(engine::PersistentDataPath());
    } catch (const engine::Error& error) {
        // This copy only says so, and leaves the folder to the other.
        engine::LogError("{}", error.what());
        Tolvane::StartUpFailures::Instance().HoldAnotherCopy(error);
    }
    const RunningEngine running;
    engine::Display::Instance().Open(engine::Backend::Window, "Nightreap");
    engine::Mixer::Instance().Open();
    nightreap::Boot();
    RunUntilQuit();
    return !Tolvane::StartUpFailures::Instance().HasFailed();
}

}  // namespace

int main() {
    HandleSignals();
    try {
        const bool started = Play();
        // The tables are written last, as the engine shuts down; what they could not keep was said then.
        const bool saved = !nightreap::localserver::TableStore::TakeUnsavedAtQuit();
        const std::optional<engine::FileError> unreadable = nightreap::localserver::TableStore::TakeUnreadable();
        if (unreadable) {
            engine::LogError("The game stopped, since the save could not be opened: {}", unreadable->what());
        }
        const std::optional<Loomkit::FailedSave> failedRecord = Loomkit::DataBaseFile::TakeFailedSave();
        if (failedRecord) {
            engine::LogError("The game ended with a save that failed: {} could not be written: {}", failedRecord->path,
                             failedRecord->reason);
        }
        return started && saved && !unreadable && !failedRecord ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
