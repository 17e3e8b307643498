/*
 * Watches for the start of a touch in each frame, casts a ray from the camera through it and, when
 * the ray meets terrain, starts two tweens. The marker `target` arrives after 0.1 seconds, while
 * `go` takes a full second along its path.
 */
#include "game/base/utils/course_path_line.hpp"

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/fields.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/constants.hpp"
#include "game/base/debug_print.hpp"

namespace nightreap {

REGISTER_COMPONENT(CoursePathLine);

void CoursePathLine::Describe(engine::Fields& field) {
    field("target", target);
    field("go", go);
}

void CoursePathLine::EachFrame() {
    const engine::Touch* click = engine::Input::Instance().FirstTouchIn(engine::TouchPhase::Began);
    if (!click) return;
    const auto hit = engine::Physics::Raycast(Get<engine::Camera>()->ScreenToRay(click->position));
    // The nearest hit decides: a touch on anything without the terrain tag is ignored.
    if (!hit || !hit->collider->Host().HasTag(Tags::TERRAIN)) return;
    DebugPrint::Log("GetMouseButtonDown");
    SendTo(hit->point);
}

void CoursePathLine::SendTo(Vec3 point) {
    constexpr float kMarkerHeight = 0.1f;
    constexpr float kArcHeight = 3;
    // The marker takes x and z from the hit but a fixed height of 0.1.
    engine::tween::MoveTo(*target, {point.x, kMarkerHeight, point.z}, {.time = 0.1f});
    paths = {go->Position(), Vec3(point.x * 0.5f, kArcHeight, point.z * 0.5f), point};
    // The tween starts from where the node is, which is the first point.
    engine::tween::MoveAlong(*go, {paths[1], paths[2]}, {.time = 1, .ease = engine::tween::Ease::Linear}, true);
}

}  // namespace nightreap
