/*
 * Packs named assets into one block of bytes and reads them back. `Write` puts the signature and a
 * digest before the encoded map, and `Parse` checks both before it decodes, so damage is reported
 * before any field is read. `Open` is `Parse` on a file's tail.
 */
#include "engine/data/bundle.hpp"

#include "engine/core/error.hpp"
#include "engine/data/crypto.hpp"
#include "engine/data/proto.hpp"
#include "engine/io/files.hpp"

namespace engine {
namespace {

// A bundle is the signature, the MD5 of the rest in hexadecimal, and a Protocol Buffers map from name to bytes.
constexpr std::string_view kSignature = "BUNDLE1\n";
// An MD5 digest has 16 bytes, each written as two digits.
constexpr size_t kDigestSize = 32;

using Contents = OrderedMap<std::string, std::string>;

}  // namespace

Bundle Bundle::Open(const std::string& path, size_t offset) {
    const std::string bytes = ReadFile(path);
    // `substr` throws its own error for a start past the end. Clamped, such an offset gives an
    // empty view, which `Parse` refuses with the path.
    return Parse(std::string_view(bytes).substr(std::min(offset, bytes.size())), path);
}

Bundle Bundle::Parse(std::string_view bytes, std::string_view source) {
    if (!bytes.starts_with(kSignature) || bytes.size() < kSignature.size() + kDigestSize) {
        throw Error("{} is not a bundle", source);
    }
    const std::string_view contents = bytes.substr(kSignature.size() + kDigestSize);
    if (bytes.substr(kSignature.size(), kDigestSize) != Md5Hex(contents)) {
        throw Error("{} is damaged: its contents do not match their digest", source);
    }
    Bundle bundle;
    for (const auto& [name, asset] : proto::Decode<Contents>(contents, source)) bundle.assets_.emplace(name, asset);
    return bundle;
}

std::string Bundle::Write(const Assets& assets) {
    Contents contents;
    for (const auto& [name, asset] : assets) contents[name] = asset;
    const std::string bytes = proto::Encode(contents);
    return std::string(kSignature) + Md5Hex(bytes) + bytes;
}

const std::string* Bundle::Find(std::string_view name) const {
    const auto asset = assets_.find(name);
    return asset == assets_.end() ? nullptr : &asset->second;
}

}  // namespace engine
