#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/error.hpp"
#include "engine/scene/loop.hpp"

/// Keeps a benchmark away from the player's own data. Its end shuts the engine down and removes the folder.
class ScratchData {
public:
    ScratchData() {
        if (!mkdtemp(folder_.data())) throw engine::Error("Cannot create {}", folder_);
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    ~ScratchData() {
        engine::Loop::Shutdown();
        std::filesystem::remove_all(folder_);
    }

private:
    std::string folder_ = std::filesystem::temp_directory_path() / "nightreap-bench-XXXXXX";
};
