/*
 * Converts between encoded pictures and rows of four-byte pixels, with stb doing the coding.
 */
#include "engine/render/image.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/error.hpp"

namespace engine {
namespace {

// Must match the size of `Color32`, since whole pixel arrays are copied and written as bytes.
constexpr int kChannels = 4;
constexpr int kLongestSide = 8192;

}  // namespace

Image Image::Filled(int width, int height, Color32 color) {
    return {width, height, std::vector<Color32>(size_t(width) * height, color)};
}

Image Image::Decode(std::string_view bytes, std::string_view origin) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0;
    // Reads only the header, so an oversized picture is refused before memory is taken for its
    // pixels.
    if (stbi_info_from_memory(data, size, &width, &height, nullptr) && std::max(width, height) > kLongestSide) {
        throw Error("The image {} is too large: {} by {}", origin, width, height);
    }
    // Asks for four channels whatever the file has, and frees the pixels even if a later step
    // throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, kChannels), stbi_image_free);
    if (!decoded) throw Error("The image {} is damaged", origin);

    Image image = Filled(width, height, {});
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.pixels.size() * kChannels);
    return image;
}

std::string Image::EncodePng() const {
    std::string png;
    const auto append = [](void* to, void* data, int size) {
        // The writer takes a plain function pointer, so the string travels through its context
        // argument.
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels)) {
        throw Error("Could not encode an image of {} by {}", width, height);
    }
    return png;
}

}  // namespace engine
