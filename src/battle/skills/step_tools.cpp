/*
 * Works out straight slides at ground height, cut short by the first MAP_BLOCK wall, and runs them
 * as linear tweens.
 */
#include "battle/skills/step_tools.hpp"

#include "battle/maths/tile_util.hpp"
#include "engine/physics/physics.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/constants.hpp"

namespace nightreap {

SlidePath::SlidePath(const Node& node, Vec3 forward, float distance)
    : from(node.Position()), to(from + forward * distance) {
    from.y = to.y = TileUtil::CharacterBottom;
    if (const auto hit = engine::Physics::Linecast(from, to, engine::MaskOf({Layers::MAP_BLOCK}))) wall = hit->point;
}

// For a way of 10 units, a point 3 units along gives 0.3. The way must not have zero length.
float SlidePath::ShareTo(Vec3 point) const { return glm::distance(from, point) / glm::distance(from, to); }

Vec3 SlidePath::StandingPlace() const { return wall ? *wall - engine::Normalized(to - from) : to; }

void SlideTo(Node& node, Vec3 place, float seconds) {
    engine::tween::MoveTo(node, place, {.time = seconds, .ease = engine::tween::Ease::Linear});
}

void SlideEffect(Node& effect, Vec3 forward, float distance, float seconds) {
    const SlidePath path(effect, forward, distance);
    // Goes right up to the wall, yet still takes all the seconds, so a blocked effect moves more
    // slowly.
    SlideTo(effect, path.wall.value_or(path.to), seconds);
}

}  // namespace nightreap
