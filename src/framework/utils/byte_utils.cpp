/*
 * Hashes a file's whole content, and shifts the first byte of a buffer in place; `ReadBytes`
 * subtracts what `WriteBytes` added.
 */
#include "framework/utils/byte_utils.hpp"

#include "engine/core/error.hpp"
#include "engine/data/crypto.hpp"
#include "engine/io/files.hpp"

namespace Loomkit {
namespace {

void AddToFirstByte(std::string& bytes, int amount) {
    if (bytes.empty()) throw engine::Error("There is no byte to scramble");
    // The sum wraps at 256, so the shift can be undone: 0xF0 + 0x5B leaves 0x4B, and subtracting
    // restores 0xF0.
    bytes.front() = static_cast<char>(bytes.front() + amount);
}

}  // namespace

std::string Md5Util::MD5File(const std::string& filePath) {
    try {
        return engine::Md5Hex(engine::ReadFile(filePath));
    } catch (const engine::Error& error) {
        throw engine::Error("MD5File fail, error:{}", error.what());
    }
}

void EncyptUtil::WriteBytes(std::string& bytes) { AddToFirstByte(bytes, KEY); }
void EncyptUtil::ReadBytes(std::string& bytes) { AddToFirstByte(bytes, -KEY); }

}  // namespace Loomkit
