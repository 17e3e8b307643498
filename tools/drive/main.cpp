/*
 * Starts the game and plays a script from a file or from standard input, line by line. The first
 * line that fails, or that makes the game log an error, stops the run. The game is shut down in
 * either case, and the exit code tells whether everything went well.
 */
#include <atomic>
#include <fstream>
#include <iostream>
#include <span>

#include "drive/script.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/io/instance_lock.hpp"
#include "engine/io/paths.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/numbers.hpp"
#include "main/boot.hpp"

namespace {

using namespace engine;

struct Options {
    int64_t seed = 1;
    std::string script;
};

// "--seed 7 a.txt" sets the seed to 7 and leaves one word, the script. A seed option without its
// value falls through to the usage error, since it begins with a dash.
Options ReadOptions(std::span<char*> words) {
    Options options;
    if (words.size() >= 2 && std::string_view(words[0]) == "--seed") {
        options.seed = ParseLong(words[1]);
        words = words.subspan(2);
    }
    if (words.size() > 1 || (!words.empty() && words[0][0] == '-')) {
        throw Error("Usage: nightreap-drive [--seed N] [SCRIPT]");
    }
    if (!words.empty()) options.script = words[0];
    return options;
}

/// The game from its start to its quit, which also comes when a line fails, so that the save is always written.
struct RunningGame {
    explicit RunningGame(int64_t seed) {
        Random::Seed(seed);
        // The simulated clock sets out from the real time, so the seed alone does not fix the
        // date.
        WallClock::Simulate(WallClock::UnixSeconds());
    }
    // Runs before the members are destroyed, so the lock is still held while the game shuts down.
    ~RunningGame() { Loop::Shutdown(); }

    InstanceLock lock{PersistentDataPath()};
};

void Play(std::istream& script, const std::atomic<bool>& errorLogged) {
    drive::Driver driver;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Empty lines count too, so the number matches the script.
        ++number;
        try {
            std::cout << drive::RunLine(driver, line) << std::flush;
            // Checked after the output is printed, so what the line returned is still seen.
            if (errorLogged) throw Error("The game logged an error");
        } catch (const std::exception& failure) {
            throw Error("Line {} ({}): {}", number, line, failure.what());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Atomic, so that a log call on another thread may set it. It and the listener live outside
    // the try block and thus outlast the game.
    std::atomic<bool> errorLogged = false;
    const LogListener listener([&](LogLevel level, std::string_view, std::string_view) {
        if (level == LogLevel::Error) errorLogged = true;
    });
    try {
        const Options options = ReadOptions(std::span(argv, argc).subspan(1));
        std::ifstream file(options.script);
        if (!options.script.empty() && !file) throw Error("Cannot read {}", options.script);
        // Its destructor runs when the block is left, by an exception too, and so before the
        // failure is printed.
        const RunningGame game(options.seed);
        nightreap::Boot();
        Play(options.script.empty() ? std::cin : file, errorLogged);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    // Read again here to catch errors logged during the shutdown.
    return errorLogged ? EXIT_FAILURE : EXIT_SUCCESS;
}
