/*
 * Turns requests such as a tap, a drag or a wait into touches, keys and fixed-step frames. Game
 * time moves only through Frame, which the waits call in a loop, and gestures are built from a
 * Finger plus those waits. Paths are looked up afresh at each check, so a node may appear, move or
 * go while a wait runs.
 */
#include "drive/driver.hpp"

#include "drive/aim.hpp"
#include "drive/node_path.hpp"
#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/io/http.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/widgets/label.hpp"

namespace drive {
namespace {

using namespace engine;

/// Real seconds; longer than any request's own time-out.
constexpr float kReplyPatience = 60;
// How long PointOn waits for a node to become reachable.
constexpr float kSettlingTime = 3;
// How long a tap is held, and also the pause after a touch or a key is let go.
constexpr float kTapTime = 0.06f;
constexpr float kDragTime = 0.2f;

/// At the first node of that path that a touch reaches, or else at the first of all.
Aim AimAtPath(std::string_view path) {
    // Keeps the reason for the first node, so that the error speaks of the same node that Find
    // would return. A later match can still be the one that is touched.
    std::optional<Aim> first;
    for (const Ref<Node>& node : ShownNodesAt(path)) {
        const Aim aim = AimAt(*node);
        if (aim.point) return aim;
        if (!first) first = aim;
    }
    return first.value_or(Aim{{}, "it is not shown"});
}

void ListShown(Node& node, int depth, std::string& lines) {
    // A hidden node ends its whole branch: its children are not visited.
    if (!IsNodeShown(node)) return;
    lines += std::string(2 * depth, ' ') + node.name;
    if (const Ref<Collider> collider = node.Get<Collider>(); collider && collider->IsRunning()) lines += " *";
    // Line breaks in the text are written as \n, so that each node stays on one line.
    if (const Ref<ui::Label> label = node.Get<ui::Label>()) lines += " \"" + Replace(label->text(), "\n", "\\n") + "\"";
    lines += '\n';
    for (const Ref<Node>& child : node.Children()) ListShown(*child, depth + 1, lines);
}

}  // namespace

// The touch is down for exactly as long as the object lives. Copying is deleted, since each copy
// would release the same id once more.
Driver::Finger::Finger(Vec2 point) : id_(Input::Instance().NewTouchId()), start_(point) {
    Input::Instance().PressTouch(id_, point);
}

Driver::Finger::~Finger() { Input::Instance().ReleaseTouch(id_); }

// Counted from the starting point, not from the last move: two calls with (10, 0) leave the finger
// 10 pixels away, not 20.
void Driver::Finger::MoveTo(Vec2 offset) const { Input::Instance().MoveTouch(id_, start_ + offset); }

void Driver::Frame() {
    if (Loop::IsQuitRequested()) return;
    AwaitReplies();
    Loop::RunFrame(Time::kFixedStep);
}

void Driver::AwaitReplies() { WaitForHttpRequests(kReplyPatience); }

void Driver::Wait(float seconds) {
    // The condition never holds, so the full number of frames is counted down.
    WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and again after the last. With a time of
    // three steps, three frames run and the condition is checked up to four times; with zero, it
    // is checked once and nothing runs. Calls are counted rather than clock time, so the loop also
    // ends when Frame does nothing after a quit.
    for (long frames = std::lround(seconds / Time::kFixedStep); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

Node& Driver::Await(std::string_view path, float seconds) {
    if (!WaitUntil([&] { return IsShown(path); }, seconds)) throw Error("{} is not shown after {} s", path, seconds);
    // No frame runs between the check and this lookup, so the node is still there.
    return Require(path);
}

void Driver::AwaitGone(std::string_view path, float seconds) {
    if (!WaitUntil([&] { return !IsShown(path); }, seconds)) throw Error("{} is still shown after {} s", path, seconds);
}

Ref<Node> Driver::Find(std::string_view path) const {
    const std::vector<Ref<Node>> nodes = ShownNodesAt(path);
    return nodes.empty() ? nullptr : nodes.front();
}

Node& Driver::Require(std::string_view path) const {
    const Ref<Node> node = Find(path);
    if (!node) throw Error("{} is not shown", path);
    return *node;
}

bool Driver::CanTap(std::string_view path) const { return AimAtPath(path).point.has_value(); }

std::string Driver::Text(std::string_view path) const {
    const Ref<ui::Label> label = Require(path).GetInTree<ui::Label>();
    if (!label) throw Error("{} has no label", path);
    return label->text();
}

std::string Driver::Tree(std::string_view path) const {
    std::string lines;
    // An empty path lists from all the roots; any other must be shown, or Require throws.
    for (const Ref<Node>& top : path.empty() ? Node::Roots() : std::vector{Ref(Require(path))})
        ListShown(*top, 0, lines);
    return lines;
}

void Driver::Shot(const std::string& file) const { Display::Instance().SaveScreenshot(file); }

Vec2 Driver::PointOn(std::string_view path) {
    // The result is not needed: the aim taken next holds either the point or the obstacle to
    // report.
    WaitUntil([&] { return CanTap(path); }, kSettlingTime);
    const Aim aim = AimAtPath(path);
    if (!aim.point) throw Error("Cannot touch {}: {}", path, aim.obstacle);
    return *aim.point;
}

void Driver::TapAt(Vec2 point) { DragFrom(point, {}, kTapTime); }

void Driver::DragFrom(Vec2 point, Vec2 offset, float seconds) {
    {
        const Finger finger(point);
        // The press gets a frame of its own before the finger moves.
        Frame();
        const long frames = std::max(1L, std::lround(seconds / Time::kFixedStep));
        // The move ends after kDragTime or with the gesture, whichever comes first. A drag of 1
        // second is halfway at 0.1 seconds, arrives at 0.2 and then rests; one of 0.1 seconds
        // moves during all of it.
        const float movingFrames = std::min(static_cast<float>(frames), kDragTime / Time::kFixedStep);
        for (long frame = 1; frame <= frames; ++frame) {
            finger.MoveTo(offset * Clamp01(static_cast<float>(frame) / movingFrames));
            Frame();
        }
    }
    // The inner block has ended, so the finger is up, and these frames let the game respond to the
    // release.
    Wait(kTapTime);
}

void Driver::HoldKey(std::string_view names, float seconds) {
    std::vector<Key> keys;
    // All names are resolved before any key goes down, so an unknown name leaves nothing pressed.
    for (const auto& name : Split(names, '+')) {
        const std::optional<Key> key = KeyNamed(name);
        if (!key) throw Error("There is no key \"{}\"", name);
        keys.push_back(*key);
    }
    for (const Key key : keys) Input::Instance().PressKey(key);
    // At least one frame, so that even a hold of zero seconds is seen.
    Wait(std::max(seconds, Time::kFixedStep));
    for (const Key key : keys) Input::Instance().ReleaseKey(key);
    Wait(kTapTime);
}

void Driver::Type(std::string_view text) {
    if (!Input::Instance().IsTextEntry()) throw Error("No text field takes the typing; tap one first");
    Input::Instance().Type(text);
    Frame();
}

}  // namespace drive
