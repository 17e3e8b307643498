#pragma once

#include <string>

#include "engine/io/paths.hpp"

/// The three standard folders, joined with a file name.
namespace Loomkit::ExtendFilePath {

inline std::string GetDataPath(const std::string& filename) { return engine::AppDataPath() + "/" + filename; }
inline std::string GetFilePath(const std::string& filename) { return engine::PersistentDataPath() + "/" + filename; }
inline std::string GetStreamPath(const std::string& filename) { return engine::StreamingAssetsPath() + "/" + filename; }

}  // namespace Loomkit::ExtendFilePath
