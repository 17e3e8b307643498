/*
 * Turns the content of a table's file into an `MData`. `ReadTable` loads the file and hands its
 * content to `DecodeTable`, which trims it, decrypts it where needed and parses the JSON. Whether
 * a table must be encrypted is told by `IsEncrypted` from the record of `table_sys`, so `ReadList`
 * has to come before the reads of other tables. Nothing is cached here: each call reads the file
 * again.
 */
#include "localserver/tables/table_file.hpp"

#include "engine/core/error.hpp"
#include "engine/data/crypto.hpp"
#include "engine/io/files.hpp"
#include "engine/text/text.hpp"

namespace nightreap::localserver {
namespace {

/// What a file's content says, without a byte-order mark or the blanks around it.
std::string TextOf(std::string_view content) { return engine::Trim(engine::WithoutByteOrderMark(content)); }

}  // namespace

std::string TablePath(const std::string& folder, std::string_view name) {
    return fmt::format("{}{}{}", folder, name, kTableSuffix);
}

std::string Encrypt(std::string_view pToEncrypt, std::string_view key) {
    return engine::ToHex(engine::DesEncrypt(pToEncrypt, key, key), engine::HexCase::Upper);
}

std::string Decrypt(std::string_view pToDecrypt, std::string_view key) {
    const auto cipher = engine::FromHex(pToDecrypt);
    if (!cipher) throw engine::Error("it is not made of hexadecimal digits");
    return engine::DesDecrypt(*cipher, key, key);
}

// The name is tested first, so `table_sys` itself can be judged with an empty list, before it has
// been read.
bool IsEncrypted(std::string_view name, const MData& list) { return name == TABLE_SYS || list.record().Has(name); }

MData DecodeTable(std::string_view content, bool isEncrypt, std::string_view key) {
    std::string text = TextOf(content);
    // The writer stores even an empty table as one block of cipher text, so nothing at all is what is left of a file.
    if (text.empty() && isEncrypt) throw engine::Error("it is empty");
    if (isEncrypt || IsCipherText(text)) text = Decrypt(text, key);
    // Tested after decryption, so that cipher text that decrypts to blanks gives an empty table
    // too, not a parse error.
    if (engine::IsBlank(text)) return {};
    return MData::FromJson(Json::Parse(text, "its text", Json::Empties::Untyped));
}

bool IsCipherText(std::string_view content) {
    const std::string text = TextOf(content);
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char character) { return std::isxdigit(character) != 0; });
}

std::optional<MData> ReadTable(const std::string& folder, std::string_view name, bool isEncrypt, std::string_view key) {
    const std::string path = TablePath(folder, name);
    const std::optional<std::string> content = engine::ReadFileIfExists(path);
    if (!content) return std::nullopt;
    // Only decoding is inside the `try`: a failure to read the file keeps its own type and is not
    // reported as damage.
    try {
        return DecodeTable(*content, isEncrypt, key);
    } catch (const engine::Error& error) {
        throw engine::DamagedFile(path,
                                  fmt::format("{} is damaged or was saved with another key: {}", path, error.what()));
    }
}

std::optional<MData> ReadList(const std::string& folder, std::string_view key) {
    return ReadTable(folder, TABLE_SYS, IsEncrypted(TABLE_SYS, {}), key);
}

}  // namespace nightreap::localserver
