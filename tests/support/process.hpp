#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/core/error.hpp"
#include "support/engine_test.hpp"

namespace support {

/// A shell command that runs beside the test, in its folder, and is asked to end with it.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = fmt::format("cd '{}' && exec {}", TestFolder(), command);
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw engine::Error("Cannot run {}", command);
        }
    }
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    bool IsRunning() const {
        siginfo_t end{};
        return id_ != 0 && waitid(P_PID, id_, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
    }

    /// Says whether it ended well.
    bool Stop(int signal = SIGTERM) { return id_ != 0 && kill(id_, signal) == 0 && ExitCode() == 0; }

    /// Waits for its end; -1 when a signal killed it.
    int ExitCode() {
        int status = 0;
        waitpid(std::exchange(id_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t id_ = 0;
};

}  // namespace support
