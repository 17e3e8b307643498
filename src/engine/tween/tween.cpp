/*
 * Turns each kind of motion into two nested closures for the `Runner`. The outer one runs when the
 * delay is over and reads where the node stands then; the inner one sets the node for a given
 * progress. The moves share one kind, so a new one replaces whichever is running on that node.
 */
#include "engine/tween/tween.hpp"

#include "engine/core/time.hpp"
#include "engine/render/screen_fade.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/runner.hpp"

namespace engine::tween {
namespace {

/// A node's position in the space that a move was asked for.
struct Place {
    Ref<Node> node;
    Space space;

    Vec3 Get() const { return space == Space::World ? node->Position() : node->LocalPosition(); }
    void Set(Vec3 position) const {
        space == Space::World ? node->SetPosition(position) : node->SetLocalPosition(position);
    }
};

/// Looks random from frame to frame, but draws nothing from the game's source of chance.
Vec3 Jitter() { return glm::sin(Vec3(2.4f, 4.1f, 5.3f) * static_cast<float>(Time::FrameCount() % 1000)); }

}  // namespace

void MoveTo(Node& node, Vec3 position, const Options& options) {
    Runner::Instance().Start(node, Kind::Move, options, [place = Place{node, options.space}, position] {
        return [=, from = place.Get()](float progress) { place.Set(glm::mix(from, position, progress)); };
    });
}

void MoveFrom(Node& node, Vec3 position, const Options& options) {
    const Place place{node, options.space};
    const Vec3 home = place.Get();
    // Takes effect at once, even when the options hold a delay. `home` has to be read before it,
    // and `MoveTo` then starts from here.
    place.Set(position);
    MoveTo(node, home, options);
}

void MoveAxisTo(Node& node, Axis axis, float value, const Options& options) {
    const int index = static_cast<int>(axis);
    Runner::Instance().Start(node, Kind::Move, options, [place = Place{node, options.space}, index, value] {
        return [=, from = place.Get()[index]](float progress) {
            // Reads the position afresh and changes one coordinate, so other code may go on moving
            // the node along the other axes.
            Vec3 position = place.Get();
            position[index] = glm::mix(from, value, progress);
            place.Set(position);
        };
    });
}

void MoveAlong(Node& node, std::vector<Vec3> points, const Options& options, bool faceForward) {
    Runner::Instance().Start(node, Kind::Move, options, [=, place = Place{node, options.space}]() mutable {
        // Starting from the node's own place avoids a jump, and gives `Path` the one point it
        // needs when the list is empty.
        if (points.empty() || !NearlyEqual(points.front(), place.Get())) points.insert(points.begin(), place.Get());
        return [place, faceForward, path = Path(points)](float progress) {
            // Facing is worked out in world space, whichever space the move uses.
            const Vec3 before = place.node->Position();
            place.Set(path.At(progress));
            const Vec3 after = place.node->Position();
            // A step of almost no length has no direction to face, so the rotation is left alone.
            if (faceForward && !NearlyEqual(before, after)) place.node->SetRotation(LookRotation(after - before));
        };
    });
}

void ScaleTo(Node& node, Vec3 scale, const Options& options) {
    Runner::Instance().Start(node, Kind::Scale, options, [target = Ref(node), scale] {
        return [=, from = target->LocalScale()](float progress) {
            target->SetLocalScale(glm::mix(from, scale, progress));
        };
    });
}

void Shake(Node& node, Vec3 amount, const Options& options) {
    Runner::Instance().Start(node, Kind::Shake, options, [target = Ref(node), amount] {
        return [=, home = target->LocalPosition(), shown = target->LocalPosition()](float progress) mutable {
            // Whoever moved the node since has given it a new home.
            if (target->LocalPosition() != shown) home = target->LocalPosition();
            // Going home first keeps the offsets from adding up over the frames.
            target->SetLocalPosition(home);
            // The offset shrinks as progress grows: an amount of 2 is down to at most 0.5 at
            // progress 0.75. At 1 none is added, which `Runner::Abandon` relies on to bring the
            // node home.
            if (progress < 1) target->SetPosition(target->Position() + amount * Jitter() * (1 - progress));
            shown = target->LocalPosition();
        };
    });
}

void Value(Node& owner, float from, float to, Handler<float> onUpdate, const Options& options) {
    // Without a delay `onUpdate` is first called before this returns, with `from`, or with `to` if
    // the time is 0.
    Runner::Instance().Start(owner, Kind::Value, options,
                             [=] { return [=](float progress) { onUpdate(glm::mix(from, to, progress)); }; });
}

void FadeScreenTo(float amount, const Options& options) {
    // No node owns the fade, so no node's removal or inactivity stops it.
    Runner::Instance().Start({}, Kind::Fade, options, [amount] {
        return [amount, from = ScreenFade::Instance().amount](float progress) {
            ScreenFade::Instance().amount = glm::mix(from, amount, progress);
        };
    });
}

void FadeScreenFrom(float amount, const Options& options) {
    // The screen is covered at once, even if the fade back to 0 has a delay.
    ScreenFade::Instance().amount = amount;
    FadeScreenTo(0, options);
}

void Stop(Node& node) { Runner::Instance().Stop(node); }

bool IsTweening(const Node& node) { return Runner::Instance().IsTweening(node); }

}  // namespace engine::tween
