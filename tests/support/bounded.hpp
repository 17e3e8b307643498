#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace support {

/// How long a piece of a test may run, and how much memory it may hold: far above what a sound run takes.
struct Bounds {
    std::chrono::seconds time{60};
    int64_t megabytes = 2000;
};

/// Runs the work in a child process that is ended once it goes past its bounds, so that a fault that would run away
/// fails the test in seconds and leaves the machine to the others. A failure within it is the test's. Answers with
/// what the work answered; what it changed stays in the child.
std::string WithinBounds(const std::function<std::string()>& work, const Bounds& bounds = {});

}  // namespace support
