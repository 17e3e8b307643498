/*
 * Collects SDL events, and presses made by code, into queues that `Advance` applies in the loop's
 * input phase. Keys and text are brought up to date and announced first, then touches, with
 * `touchesSeen` raised before `touchesUpdated`. A touch takes on one phase per advance, so changes
 * that come too fast wait in the queue and quick taps are not lost.
 */
#include "engine/input/input.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/display/display.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/loop.hpp"

namespace engine {
namespace {

/// One subscriber's fault must not cost the others their touches.
void RaiseGuarded(const Event<>& event) {
    for (const Handler<>& handler : event.Handlers()) Guarded(nullptr, handler);
}

}  // namespace

Input::Input() {
    Display::Instance().eventArrived.Add(
        this, [this](const SDL_Event& event) { HandleEvent(event, Display::Instance().WindowSize(), ScreenSize()); });
    Loop::At(Phase::Input).Add(this, &Input::Advance);
}

const Touch* Input::FindTouch(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    // The pointer leads into `touches_`, so it must not be kept past the next advance, which may
    // erase or move elements.
    return found == touches_.end() ? nullptr : &*found;
}

const Touch* Input::FirstTouchIn(TouchPhase phase) const {
    const auto found = std::ranges::find(touches_, phase, &Touch::phase);
    return found == touches_.end() ? nullptr : &*found;
}

void Input::SetTextEntry(bool on) {
    // The flag is set even without video, so text passed to `Type` by code is still accepted.
    textEntry_ = on;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Input::HandleEvent(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize) {
    // SDL counts y from the top and the game from the bottom. With a 640 by 360 window and a 1280
    // by 720 screen, a click at (160, 90) flips to (160, 270) and scales to (320, 540).
    const auto onScreen = [&](int x, int y) { return Vec2(x, windowSize.y - y) * screenSize / windowSize; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen also poses as a mouse; its fingers are taken below.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.type == SDL_MOUSEBUTTONUP) return ReleaseTouch(kMouseTouch);
            return PressTouch(kMouseTouch, onScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Motion is queued whether or not the button is down; with no touch to move, `Apply`
            // drops it.
            return MoveTouch(kMouseTouch, onScreen(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event, screenSize);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOfScancode(event.key.keysym.scancode)) {
                keyChanges_.push_back({*key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: return Type(event.text.text);
        default: break;
    }
}

void Input::HandleFinger(const SDL_Event& event, Vec2 screenSize) {
    // Finger coordinates run from 0 to 1 across the window, so they need only the flip and the
    // screen size.
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * screenSize;
    if (event.type == SDL_FINGERDOWN) {
        // A finger gets a new touch id at each press, so a second tap is a separate touch and does
        // not wait for the first to finish.
        fingers_.emplace_back(event.tfinger.fingerId, NewTouchId());
        return PressTouch(fingers_.back().second, position);
    }
    const auto finger = std::ranges::find(fingers_, event.tfinger.fingerId, &std::pair<int64_t, int>::first);
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return MoveTouch(finger->second, position);
    ReleaseTouch(finger->second);
    fingers_.erase(finger);
}

void Input::PressTouch(int id, Vec2 position) { touchChanges_.push_back({id, TouchPhase::Began, position}); }
void Input::MoveTouch(int id, Vec2 position) { touchChanges_.push_back({id, TouchPhase::Moved, position}); }
// The position is left empty because `Apply` does not read it for an end: the touch ends where it
// last was.
void Input::ReleaseTouch(int id) { touchChanges_.push_back({id, TouchPhase::Ended, {}}); }
void Input::PressKey(Key key) { keyChanges_.push_back({key, true}); }
void Input::ReleaseKey(Key key) { keyChanges_.push_back({key, false}); }

void Input::Type(std::string_view text) {
    if (textEntry_) pendingText_ += text;
}

void Input::Advance() {
    AdvanceKeys();
    RaiseGuarded(keysUpdated);
    AdvanceTouches();
    RaiseGuarded(touchesSeen);
    RaiseGuarded(touchesUpdated);
}

void Input::AdvanceKeys() {
    // Typed text lasts for one advance, then gives way to what has come since.
    typedText_ = std::exchange(pendingText_, {});
    keysStruck_.reset();
    for (; !keyChanges_.empty(); keyChanges_.pop_front()) {
        const auto [key, down] = keyChanges_.front();
        const auto index = static_cast<size_t>(key);
        // A second change to a key struck in this advance waits for the next one, so a quick press
        // and release still shows the key as down once. Stopping here, instead of skipping the
        // change, keeps the order among different keys.
        if (keysStruck_[index]) break;
        keysDown_[index] = keysStruck_[index] = down;
    }
}

void Input::AdvanceTouches() {
    // Ended touches stay in the list for one advance so that subscribers can see them, and are
    // removed at the next.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};

    // The queue is emptied into a temporary, so during the loop `touchChanges_` holds only what
    // was put off. A change whose touch already has one there must wait behind it, while other
    // touches go ahead.
    for (const TouchChange& change : std::exchange(touchChanges_, {})) {
        const bool behindAnother = std::ranges::count(touchChanges_, change.id, &TouchChange::id) > 0;
        if (behindAnother || !Apply(change)) touchChanges_.push_back(change);
    }
}

// Returns false when the change must wait for the next advance, and true when it is used up, even
// if it was dropped. For a press and release that arrive together, the first advance shows
// `Began`, the second `Ended`, and the third removes the touch.
bool Input::Apply(const TouchChange& change) {
    const auto touch = std::ranges::find(touches_, change.id, &Touch::id);
    if (touch == touches_.end()) {
        // Without `multiTouch`, a press during another touch is dropped, and its later moves and
        // end then find no touch and are dropped too.
        const bool begins = change.phase == TouchPhase::Began && (multiTouch || touches_.empty());
        if (begins) touches_.push_back({change.id, TouchPhase::Began, change.position, {}});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    if (change.phase == TouchPhase::Ended) {
        // The end waits so that the last movement is seen first.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = TouchPhase::Ended;
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Moves within one advance merge: from (0, 0), going to (3, 0) and then (3, 4) gives a
        // delta of (3, 4).
        touch->delta += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

}  // namespace engine
