#pragma once

#include <string>
#include <string_view>

#include "localserver/tables/m_data.hpp"

// A table's file holds its JSON text, encrypted with DES and written as hexadecimal digits. Older files are plain JSON.
namespace nightreap::localserver {

/// What follows a table's name in its file's name.
inline constexpr std::string_view kTableSuffix = ".db";

/// The folder ends in a slash.
std::string TablePath(const std::string& folder, std::string_view name);

/// The key serves as the initialisation vector too.
std::string Encrypt(std::string_view pToEncrypt, std::string_view key);
std::string Decrypt(std::string_view pToDecrypt, std::string_view key);

/// Reads a file's content. Content that holds only hexadecimal digits is decrypted even without `isEncrypt`, since no
/// JSON table looks like that. Throws when it is damaged or the key is wrong, and when an encrypted table's file holds
/// nothing but blanks. A blank plain file is an empty table.
MData DecodeTable(std::string_view content, bool isEncrypt, std::string_view key);
/// Whether a file's content is cipher text, which only a table that `table_sys` lists is written as.
bool IsCipherText(std::string_view content);

}  // namespace nightreap::localserver
