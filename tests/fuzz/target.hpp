#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

/// A reader of outside input, ready to be fed.
struct Reader {
    /// Sound inputs, for the fuzzer to start from.
    std::vector<std::string> seeds;
    /// May refuse the input by throwing `engine::Error`. Anything else that goes wrong is a finding.
    std::function<void(std::string_view input)> read;

    void Feed(std::string_view input) const;
};

struct Target {
    const char* name;
    Reader (*prepare)();
};

std::span<const Target> AllTargets();

Reader PackerSources();

}  // namespace fuzz
