#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/maths.hpp"
#include "engine/core/single.hpp"
#include "engine/input/keys.hpp"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in one frame. Places are screen pixels from the bottom left corner.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// The way it went since the last frame.
    Vec2 delta;
};

/// The touches, keys and typed text of this frame. What is fed in shows in the next input phase; a press and its
/// release never share a frame, so even the quickest tap is seen to begin and to end.
class Input final : public Object, public Single<Input> {
public:
    /// The mouse is this touch while its first button is down.
    static constexpr int kMouseTouch = 0;

    /// While false, a finger that joins another is ignored.
    bool multiTouch = true;

    /// Raised in every input phase in this order: the keys are known (touches fed now still count for this frame),
    /// the touches are known (for gestures), and last for the widgets.
    Event<> keysUpdated;
    Event<> touchesSeen;
    Event<> touchesUpdated;

    Input();

    /// In the order they began. A touch is listed for the last time in the frame in which it ends.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int id) const;
    /// The first touch that is in that phase in this frame.
    const Touch* FirstTouchIn(TouchPhase phase) const;

    bool IsKeyDown(Key key) const { return keysDown_[static_cast<size_t>(key)]; }
    /// Also true for the repeats of a held key.
    bool KeyWentDown(Key key) const { return keysStruck_[static_cast<size_t>(key)]; }

    /// UTF-8; empty unless text entry is on.
    const std::string& typedText() const { return typedText_; }
    bool IsTextEntry() const { return textEntry_; }
    /// On while a text field has the focus: keys then type and are no fingers.
    void SetTextEntry(bool on);

    /// Takes what concerns input from a window event. The window's points are scaled to the screen's pixels.
    void HandleEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

    /// An id that no other touch has had.
    int NewTouchId() { return ++lastTouchId_; }
    void PressTouch(int id, Vec2 position);
    void MoveTouch(int id, Vec2 position);
    void ReleaseTouch(int id);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void Type(std::string_view text);

    /// Takes in what was fed. It runs by itself in the loop's input phase.
    void Advance();

private:
    struct TouchChange {
        int id;
        TouchPhase phase;
        Vec2 position;
    };

    struct KeyChange {
        Key key;
        bool down;
    };

    void AdvanceKeys();
    void AdvanceTouches();
    /// False when the change has to wait for the next frame.
    bool Apply(const TouchChange& change);
    void HandleFinger(const SDL_Event& event, Vec2 screenSize);

    std::vector<Touch> touches_;
    std::vector<TouchChange> touchChanges_;
    std::deque<KeyChange> keyChanges_;
    std::bitset<kKeyCount> keysDown_;
    std::bitset<kKeyCount> keysStruck_;
    std::string typedText_;
    std::string pendingText_;
    /// The touch screen's own finger numbers, with our ids for them.
    std::vector<std::pair<int64_t, int>> fingers_;
    int lastTouchId_ = kMouseTouch;
    bool textEntry_ = false;
};

}  // namespace engine
