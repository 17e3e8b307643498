#include "localserver/tables/table_file.hpp"

#include "engine/core/error.hpp"
#include "engine/data/crypto.hpp"
#include "engine/text/text.hpp"

namespace nightreap::localserver {
namespace {

bool IsHexadecimal(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char character) { return std::isxdigit(character) != 0; });
}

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

MData DecodeTable(std::string_view content, bool isEncrypt, std::string_view key) {
    std::string text = engine::Trim(engine::WithoutByteOrderMark(content));
    // The writer stores even an empty table as one block of cipher text, so nothing at all is what is left of a file.
    if (text.empty() && isEncrypt) throw engine::Error("it is empty");
    if (!text.empty() && (isEncrypt || IsHexadecimal(text))) text = Decrypt(text, key);
    if (engine::IsBlank(text)) return {};
    return MData::FromJson(Json::Parse(text, "its text", Json::Empties::Untyped));
}

bool IsCipherText(std::string_view content) {
    const std::string text = engine::Trim(engine::WithoutByteOrderMark(content));
    return !text.empty() && IsHexadecimal(text);
}

}  // namespace nightreap::localserver
