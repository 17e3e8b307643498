/*
 * Runs work in a forked child, collecting its answer through a pipe while watching the clock and
 * the child's memory. The parent kills the child at an overrun, then reaps it and turns an
 * overrun, a signal or a non-zero exit status into a failure of the running test.
 */
#include "support/bounded.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace support {
namespace {

/// What the process holds in memory.
int64_t ResidentMegabytes(pid_t process) {
    // The file counts in pages: 25600 resident pages of 4096 bytes make 100 MB. If it cannot be
    // read, the count stays 0.
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

/// Whether a part of the running test failed after the first `parts`.
bool FailedAfter(int parts) {
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = parts; i < result.total_part_count(); ++i) {
        if (result.GetTestPartResult(i).failed()) return true;
    }
    return false;
}

[[noreturn]] void RunChild(int output, const std::function<std::string()>& work) {
    // The child inherits the test's result as it stood at the fork, so earlier failures are
    // counted out here and not reported as the work's own.
    const int parts = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    std::string answer;
    try {
        answer = work();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "threw: " << error.what();
    }
    // A write may take only part of the answer, so the next one goes on from there.
    for (size_t written = 0; written < answer.size();) {
        const ssize_t count = write(output, answer.data() + written, answer.size() - written);
        if (count <= 0) break;
        written += size_t(count);
    }
    // Without the test's own ending, which belongs to the parent.
    _exit(FailedAfter(parts) ? 1 : 0);
}

}  // namespace

std::string WithinBounds(const std::function<std::string()>& work, const Bounds& bounds) {
    int pipe_[2];
    if (pipe(pipe_) != 0) throw std::runtime_error("cannot make a pipe");
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a child process");
    if (child == 0) {
        close(pipe_[0]);
        RunChild(pipe_[1], work);
    }
    // While the parent held this end open, its `read` would never see the end of the answer.
    close(pipe_[1]);

    const auto start = std::chrono::steady_clock::now();
    std::string answer, overrun;
    for (pollfd reading{pipe_[0], POLLIN, 0};;) {
        // Waiting at most 10 ms lets the bounds be checked even when the child writes nothing.
        if (poll(&reading, 1, 10) > 0) {
            char buffer[65536];
            const ssize_t count = read(pipe_[0], buffer, sizeof buffer);
            if (count <= 0) break;
            answer.append(buffer, size_t(count));
        }
        if (std::chrono::steady_clock::now() - start > bounds.time) {
            overrun = fmt::format("ran for more than {} s", bounds.time.count());
        } else if (const int64_t held = ResidentMegabytes(child); held > bounds.megabytes) {
            overrun = fmt::format("held {} MB, more than {}", held, bounds.megabytes);
        }
        if (!overrun.empty()) {
            kill(child, SIGKILL);
            break;
        }
    }
    close(pipe_[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The overrun is told first, because the kill would also show as a signal.
    if (!overrun.empty()) {
        ADD_FAILURE() << "It " << overrun << ", and was ended";
    } else if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "It was ended by signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "It failed in its child process, as told above";
    }
    return answer;
}

}  // namespace support
