#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// What engine and game throw. The loop catches it at the edge of the callback, logs it and goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

/// A file that does not hold what it should. Whoever finds it leaves it as it is.
class DamagedFile : public Error {
public:
    DamagedFile(std::string path, std::string_view message) : Error("{}", message), path(std::move(path)) {}

    const std::string path;
};

/// Raised by `->` on an empty `Shared` or a dead `Ref`.
[[noreturn]] void ThrowMissingObject(const char* where);

}  // namespace engine
