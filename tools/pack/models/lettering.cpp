#include "pack/models/solids.hpp"

namespace pack {
namespace {

constexpr Vec2 kGlyphSize{0.5f, 0.84f};
constexpr float kAdvance = 0.84f;
constexpr float kStroke = 0.16f;

/// Lines through the points of a telephone's keypad: 1 is the top left, 9 the bottom right, and 0 lies out past 9 for
/// the tail of a Q. A blank lifts the pen.
std::string_view StrokesOf(char letter) {
    constexpr std::array<std::string_view, 26> kLetters{
        "7139 46", "7125 4697", "3179", "126871", "3179 45", "317 45", "317965", "17 39 46", "13 28 79",
        "3974",    "17 349",    "179",  "71539",  "7193",    "13971",  "71364",  "13971 50", "71364 59",
        "314697",  "13 28",     "1793", "183",    "17593",   "19 37",  "153 58", "1379"};
    constexpr std::array<std::string_view, 10> kDigits{"13971",  "128 79", "136479", "1397 46",  "146 39",
                                                       "314697", "317964", "139",    "13971 46", "641397"};
    if (letter >= 'A' && letter <= 'Z') return kLetters[letter - 'A'];
    if (letter >= '0' && letter <= '9') return kDigits[letter - '0'];
    return letter == '-' ? "46" : letter == '+' ? "46 28" : "";
}

/// Seen from +z, x runs to the left.
Vec2 PointOf(char key) {
    // A tail that stops at the corner hides in the stroke, and the Q reads as a B.
    if (key == '0') return Vec2(-1.5f, -1.35f) * kGlyphSize / 2.f;
    return Vec2(1 - (key - '1') % 3, 1 - (key - '1') / 3) * kGlyphSize / 2.f;
}

}  // namespace

std::vector<Face> Lettering(std::string_view text) {
    std::vector<Face> faces;
    Vec2 center(kAdvance * float(text.size() - 1) / 2, 0);
    for (const char letter : text) {
        const std::string_view strokes = StrokesOf(letter);
        for (size_t i = 1; i < strokes.size(); ++i) {
            if (strokes[i - 1] == ' ' || strokes[i] == ' ') continue;
            const Vec3 from(center + PointOf(strokes[i - 1]), 0), to(center + PointOf(strokes[i]), 0);
            const Vec3 along = engine::Normalized(to - from) * (kStroke / 2), side(-along.y, along.x, 0);
            faces.push_back({from - along - side, to + along - side, to + along + side, from - along + side});
        }
        center.x -= kAdvance;
    }
    return faces;
}

}  // namespace pack
