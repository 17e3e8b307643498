#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.hpp"

namespace drive {

/// Plays whatever the engine holds as a player would, by touches and keys alone, on a simulated clock that runs as
/// fast as it can and stands still for a request in flight. What it cannot do throws an error that says why.
/// Paths are explained in node_path.hpp; screen points are pixels from the bottom left.
class Driver {
public:
    static constexpr float kPatience = 30;

    /// A held touch, for gestures that take more than one call or more than one finger. It lifts when it goes.
    class Finger {
    public:
        explicit Finger(engine::Vec2 point);
        ~Finger();
        Finger(const Finger&) = delete;

        /// To that far from where it went down.
        void MoveTo(engine::Vec2 offset) const;

    private:
        int id_;
        engine::Vec2 start_;
    };

    /// One frame, which is one fixed step long. Nothing runs once the game has quit.
    void Frame();
    /// Waits for the replies to the requests in flight, as each frame does first.
    static void AwaitReplies();
    void Wait(float seconds);
    /// Runs until the condition holds, and says whether it came to.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    engine::Node& Await(std::string_view path, float seconds = kPatience);
    void AwaitGone(std::string_view path, float seconds = kPatience);

    /// Empty when no such node is shown.
    engine::Ref<engine::Node> Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return bool(Find(path)); }
    /// Whether a touch would reach it right now.
    bool CanTap(std::string_view path) const;
    /// The text of the label on that node, or of the first one below it.
    std::string Text(std::string_view path) const;
    /// The shown nodes below that one, or all, one a line, with their texts; "*" marks those that take touches.
    std::string Tree(std::string_view path = {}) const;
    void Shot(const std::string& file) const;

    /// Where a touch reaches the node. Like a player, it gives a window a moment to come to rest.
    engine::Vec2 PointOn(std::string_view path);
    void Tap(std::string_view path) { TapAt(PointOn(path)); }
    void TapAt(engine::Vec2 point);
    /// Presses the node, moves that far in the first fifth of a second, and holds for the rest.
    void Drag(std::string_view path, engine::Vec2 offset, float seconds) { DragFrom(PointOn(path), offset, seconds); }
    void DragFrom(engine::Vec2 point, engine::Vec2 offset, float seconds);
    /// Holds keys such as "space" or "w+d".
    void HoldKey(std::string_view names, float seconds);
    /// Types into the text field that was tapped.
    void Type(std::string_view text);

private:
    engine::Node& Require(std::string_view path) const;
};

}  // namespace drive
