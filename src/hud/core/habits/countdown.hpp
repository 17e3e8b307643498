#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Counts down to a moment of the wall clock, as a member of the window that shows it:
///
///     Countdown restore_{*this, {this, &ArenaWindow::ShowRestoreTime}};
///
/// It ticks once a second, for the last time when the moment has come. It is silent while its window is covered, and
/// ends with it.
class Countdown final : public engine::Object {
public:
    Countdown(const engine::Component& window, Handler<> onTick) : window_(window), onTick_(std::move(onTick)) {}
    Countdown(const Countdown&) = delete;
    ~Countdown() override;

    /// Moves the moment to that many seconds from now.
    void Set(int seconds);
    /// The first tick comes a second later.
    void Start();
    void Start(int seconds);
    void Stop();

    bool IsOver() const;
    /// The whole seconds left, as "mm:ss" or "hh:mm:ss".
    std::string Text(bool withHours = false) const;

private:
    void Tick();

    const engine::Component& window_;
    Handler<> onTick_;
    int64_t endMilliseconds_ = 0;
    int timerId_ = 0;
};

}  // namespace nightreap
