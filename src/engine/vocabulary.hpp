#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/event.hpp"
#include "engine/core/maths.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/shared.hpp"

namespace engine {

class Fields;
class Node;
class Routine;
class Wait;
namespace ui {}

/// The engine's words that nearly every line of game code uses. All else is written with `engine::`.
namespace vocabulary {
using engine::Color, engine::Quat, engine::Vec2, engine::Vec3;
using engine::Error, engine::Event, engine::Handler, engine::OrderedMap;
using engine::Make, engine::Ref, engine::Shared;
using engine::Node, engine::Routine, engine::Wait;
namespace ui = engine::ui;
}  // namespace vocabulary

}  // namespace engine

namespace nightreap {
using namespace engine::vocabulary;
}
