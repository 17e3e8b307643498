#pragma once

#include <optional>

#include "engine/core/event.hpp"
#include "engine/core/single.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct Touch;

/// Raised with the finger's touch id and its place on the screen.
using FingerEvent = Event<int, Vec2>;

/// What every finger does, on widgets or not. The events come while a `GestureRecognizer` is running.
class Gestures final : public Object, public Single<Gestures> {
public:
    FingerEvent fingerDown;
    /// Once a finger has left the place where it went down.
    FingerEvent fingerMoveBegin;
    FingerEvent fingerMove;
    FingerEvent fingerUp;
};

/// Turns touches into the events of `Gestures`. A scene that wants them has one.
class GestureRecognizer final : public Component {
public:
    /// The pixels that a finger may tremble without moving.
    float tolerance = 10;

    void Describe(Fields& field) override;

private:
    struct Finger {
        int id;
        Vec2 start;
        bool moving = false;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;
    void Recognize();
    void Follow(const Touch& touch);

    std::vector<Finger> fingers_;
};

/// Reports the drag of one finger, anywhere on the screen.
class DragRecognizer final : public Component {
public:
    /// The pixels that a finger goes before it drags.
    float tolerance = 10;

    /// Begin and end are raised with the finger's place, a move with the way it went.
    Event<Vec2> dragBegin;
    Event<Vec2> dragMove;
    Event<Vec2> dragEnd;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Recognize();

    std::optional<int> touchId_;
    Vec2 start_;
    bool dragging_ = false;
};

}  // namespace engine
