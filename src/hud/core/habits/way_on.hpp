#pragma once

#include "engine/ui/touch/listener.hpp"

namespace nightreap {

/// The way on from a fight's end: the taps of a window that ask for the next scene. A tap takes the way away and asks,
/// and the window stays up until that scene replaces it; a refused entry, whatever refused it, gives the way back. So
/// one tap asks once, and every refusal leaves a tap that leads on. A member of the window.
class WayOn final : public engine::Object {
public:
    /// `offer(false)` takes the window's way away while its entry is out, and `offer(true)` gives it back.
    explicit WayOn(Handler<bool> offer = {}) : offer_(std::move(offer)) {}
    WayOn(const WayOn&) = delete;
    ~WayOn() override;

    /// The click handler of a way: it asks with `enter`, unless an entry is out.
    ui::ClickHandler Way(Handler<> enter);
    /// Asks with `enter` now, unless an entry is out.
    void Take(const Handler<>& enter);
    bool IsOut() const { return isOut_; }

private:
    void OnRefused();

    Handler<bool> offer_;
    bool isOut_ = false;
};

}  // namespace nightreap
