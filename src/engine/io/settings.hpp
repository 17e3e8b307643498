#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/file_error.hpp"

/// The key-value store in the player's "settings.json". It is read at first use and writes itself at the end of a
/// frame that changed it, and at quit. A key that is absent, or holds another kind of value, reads as the fallback.
namespace engine::settings {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void Remove(std::string_view key);

/// Writes any change now. A failure is logged, and the next change or the quit tries again.
void Save();
/// The first failure to write the file since it was last written, once; none when it was taken, or the file has been
/// written since.
std::optional<FileError> TakeSaveFailure();

/// Another copy of the game holds the folder: changes are kept in memory only, and the file is left as it is, even
/// when it is damaged.
void LeaveFileAlone();

/// Where a damaged file was set aside when the settings were read (its own place when it could not be moved, and then
/// nothing is saved), once; later calls answer none.
std::optional<std::string> TakeSetAside();

/// The failure to read the file, once; later calls answer none. The settings then start empty, and the file is left
/// as it is. It is not logged here: the taker says what follows from it.
std::optional<FileError> TakeReadFailure();

/// This installation's identifier: random, made once, kept with the settings.
std::string DeviceId();

}  // namespace engine::settings
