/*
 * Finds keys by name, ignoring case; scancodes go through SDL's names for them.
 */
#include "engine/input/keys.hpp"

#include <SDL.h>

#include <string>

namespace engine {

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string wanted(name);
    for (size_t i = 0; i < kKeyCount; ++i) {
        // The index becomes the key, so names must keep the enum's order.
        if (SDL_strcasecmp(NamesOf(Key{})[i], wanted.c_str()) == 0) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::optional<Key> KeyOfScancode(int scancode) {
    // SDL names these "Return" and "Keypad Enter", which the table lacks.
    if (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) return Key::Enter;
    return KeyNamed(SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)));
}

}  // namespace engine
