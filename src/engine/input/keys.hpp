#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

/// The keys that stand in for fingers or edit text, by their place on the keyboard.
enum class Key {
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    Space,
    Up,
    Down,
    Left,
    Right,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    Backspace,
    Enter,
    Escape,
};

constexpr auto NamesOf(Key) {
    return std::array{"w", "a", "s", "d", "q", "e", "r", "f", "space", "up", "down",      "left",  "right",
                      "1", "2", "3", "4", "5", "6", "7", "8", "9",     "0",  "backspace", "enter", "escape"};
}

constexpr size_t kKeyCount = NamesOf(Key{}).size();

/// The key of that name, in any case.
std::optional<Key> KeyNamed(std::string_view name);
std::optional<Key> KeyOfScancode(int scancode);

}  // namespace engine
