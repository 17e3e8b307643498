#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.hpp"

namespace engine {

/// A colour as vertices and images store it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Clamps each channel.
    static Color32 From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    static Color32 From(Vec3 rgb, float alpha = 1) { return From(Color{rgb.r, rgb.g, rgb.b, alpha}); }

    Vec3 Rgb() const { return Vec3(r, g, b) * (1 / 255.f); }
    bool operator==(const Color32&) const = default;

private:
    static uint8_t Byte(float value) { return value >= 1 ? 255 : value > 0 ? uint8_t(value * 255 + 0.5f) : 0; }
};

inline Vec3 RgbOf(const Color& color) { return {color.r, color.g, color.b}; }

/// Pixels in memory, the top row first, alpha not premultiplied.
struct Image {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    static Image Filled(int width, int height, Color32 color);
    /// Reads PNG or JPEG bytes. Throws, naming `origin`, when they are damaged.
    static Image Decode(std::string_view bytes, std::string_view origin);
    std::string EncodePng() const;

    Color32& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

}  // namespace engine
