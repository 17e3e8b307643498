#pragma once

#include "framework/assets/extend_file_path.hpp"

/// The standard folders, alone or joined with a file name.
namespace QelGameBase::SDK::ExtendFilePath {

using Loomkit::ExtendFilePath::GetDataPath;
using Loomkit::ExtendFilePath::GetFilePath;
using Loomkit::ExtendFilePath::GetStreamPath;

inline std::string GetDataPath() { return engine::AppDataPath(); }
inline std::string GetFilePath() { return engine::PersistentDataPath(); }
inline std::string GetStreamPath() { return engine::StreamingAssetsPath(); }

/// The address of a file inside a phone's application package.
inline std::string GetAndroidPath(const std::string& filename) {
    return "jar:file://" + GetDataPath() + "!/assets/" + filename;
}

}  // namespace QelGameBase::SDK::ExtendFilePath
