#include "hud/core/boxes/message_room.hpp"

#include <cmath>

namespace nightreap {
namespace {

constexpr float kReadablePixels = 12;
/// Between a box and the screen's top and bottom edges.
constexpr float kScreenMargin = 32;

}  // namespace

int ReadableFontSize() { return static_cast<int>(std::ceil(kReadablePixels / engine::ui::DrawnPixelsPerUnit())); }

float TallestRoom(float frame) { return engine::ui::ViewSize().y - 2 * kScreenMargin - frame; }

engine::Vec2 FitMessage(engine::ui::Label& label, std::string_view text, std::span<const engine::Vec2> rooms) {
    label.SetText(text);
    label.SetMinFontSize(std::max(ReadableFontSize(), engine::ui::kSmallestFontSize));
    const float ownSize = static_cast<float>(label.fontSize());
    engine::Vec2 room = rooms.back();
    for (const engine::Vec2 each : rooms) {
        // With no height the text wraps at its own size and grows downward, unless a word is wider than the line.
        label.SetSize(each.x, 0);
        const engine::Vec2 printed = label.PrintedSize();
        if (label.PrintedFontSize() < ownSize || printed.y > each.y) continue;
        room = {each.x, std::max(printed.y, rooms.front().y)};
        break;
    }
    label.SetSize(room);
    return room;
}

}  // namespace nightreap
