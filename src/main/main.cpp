#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/display/display.hpp"
#include "engine/io/instance_lock.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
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

void Play() {
    // Taken first, so that it is still held while the last saves are written.
    const engine::InstanceLock lock(engine::PersistentDataPath());
    const RunningEngine running;
    engine::Display::Instance().Open(engine::Backend::Window, "Nightreap");
    engine::Mixer::Instance().Open();
    nightreap::Boot();
    RunUntilQuit();
}

}  // namespace

int main() {
    HandleSignals();
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
