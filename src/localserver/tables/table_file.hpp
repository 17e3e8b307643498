#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localserver/tables/m_data.hpp"

// A table's file holds its JSON text, encrypted with DES and written as hexadecimal digits. Older files are plain JSON.
namespace nightreap::localserver {

/// What follows a table's name in its file's name.
inline constexpr std::string_view kTableSuffix = ".db";
/// The record that lists every table whose file is encrypted.
inline constexpr std::string_view TABLE_SYS = "table_sys";

/// The folder ends in a slash.
std::string TablePath(const std::string& folder, std::string_view name);

/// The key serves as the initialisation vector too.
std::string Encrypt(std::string_view pToEncrypt, std::string_view key);
std::string Decrypt(std::string_view pToDecrypt, std::string_view key);

/// Whether a table's file is written as cipher text: that of `table_sys` always is, and so is that of every table
/// that `list`, the record of `table_sys`, names.
bool IsEncrypted(std::string_view name, const MData& list);

/// Reads a file's content. Content that holds only hexadecimal digits is decrypted even without `isEncrypt`, since no
/// JSON table looks like that. Throws when it is damaged or the key is wrong, and when an encrypted table's file holds
/// nothing but blanks. A blank plain file is an empty table.
MData DecodeTable(std::string_view content, bool isEncrypt, std::string_view key);
/// Whether a file's content is cipher text, which only a table that `table_sys` lists is written as.
bool IsCipherText(std::string_view content);

/// What the table's file in that folder holds, or nothing when nothing has its name. A file that cannot be read throws
/// its `FileError`; one that is damaged or was saved with another key throws `DamagedFile`, naming its path.
std::optional<MData> ReadTable(const std::string& folder, std::string_view name, bool isEncrypt, std::string_view key);
/// The record of `table_sys` in that folder, read as `ReadTable` reads it.
std::optional<MData> ReadList(const std::string& folder, std::string_view key);

}  // namespace nightreap::localserver
