/*
 * Wraps Nettle's DES and MD5 for strings. Both DES directions go through `RunCbc`, which checks
 * the key and vector sizes and needs whole blocks: `DesEncrypt` pads to get them, and `DesDecrypt`
 * refuses anything else before it strips the padding.
 */
#include "engine/data/crypto.hpp"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <algorithm>

#include "engine/core/error.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* WritableBytesOf(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

// Nettle's chaining calls the cipher with an untyped context, so this and `DecryptBlocks` restore
// the type.
void EncryptBlocks(const void* des, size_t size, uint8_t* to, const uint8_t* from) {
    des_encrypt(static_cast<const des_ctx*>(des), size, to, from);
}

void DecryptBlocks(const void* des, size_t size, uint8_t* to, const uint8_t* from) {
    des_decrypt(static_cast<const des_ctx*>(des), size, to, from);
}

std::string RunCbc(decltype(cbc_encrypt) chain, nettle_cipher_func* cipher, std::string_view blocks,
                   std::string_view key, std::string_view iv) {
    if (key.size() != DES_KEY_SIZE || iv.size() != DES_BLOCK_SIZE) throw Error("A DES key and vector are 8 bytes each");
    des_ctx des;
    des_set_key(&des, BytesOf(key));
    // The chaining overwrites its vector with the last cipher block, so it works on a copy.
    std::string chained(iv);
    std::string result(blocks.size(), '\0');
    chain(&des, cipher, DES_BLOCK_SIZE, WritableBytesOf(chained), blocks.size(), WritableBytesOf(result),
          BytesOf(blocks));
    return result;
}

}  // namespace

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // Between 1 and 8: 5 bytes get 3 more, and 8 bytes get a whole block of 8, so the last byte
    // always tells how much to strip.
    const size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string padded(plain);
    padded.append(padding, static_cast<char>(padding));
    return RunCbc(cbc_encrypt, EncryptBlocks, padded, key, iv);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) throw Error("The cipher text is not whole DES blocks");
    std::string plain = RunCbc(cbc_decrypt, DecryptBlocks, cipher, key, iv);
    const char padding = plain.back();
    // The range is tested first, as `plain.end() - padding` must stay inside the text. Bytes of
    // 128 and up fail one of the two bounds, whether `char` is signed or not.
    if (padding < 1 || padding > DES_BLOCK_SIZE || std::count(plain.end() - padding, plain.end(), padding) != padding) {
        throw Error("The cipher text is damaged or was made with another key");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

std::string Md5Hex(std::string_view bytes) {
    md5_ctx md5;
    md5_init(&md5);
    if (!bytes.empty()) md5_update(&md5, bytes.size(), BytesOf(bytes));
    std::string digest(MD5_DIGEST_SIZE, '\0');
    md5_digest(&md5, digest.size(), WritableBytesOf(digest));
    return ToHex(digest);
}

}  // namespace engine
