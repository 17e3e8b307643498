#pragma once

#include <span>
#include <string_view>

#include "engine/ui/kit.hpp"

namespace nightreap {

/// The font size, in UI units, below which a box's letters would be less than 12 pixels high on this screen.
int ReadableFontSize();

/// The height that a box's message may take on this screen, when `frame` is what the box needs around it.
float TallestRoom(float frame);

/// Lays a box's message out in the first of `rooms` in which it fits at its own size, and gives that room, no less
/// high than the first; a room's height is the most that the message may take there. What fits none has the last room
/// and shrinks in it, never below what can be read.
engine::Vec2 FitMessage(engine::ui::Label& label, std::string_view text, std::span<const engine::Vec2> rooms);

}  // namespace nightreap
