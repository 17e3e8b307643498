#pragma once

#include <cstdint>

#include "engine/core/single.hpp"
#include "game/base/events.hpp"

namespace nightreap {

/// Notices the local date changing while the game runs, from the wall clock: at midnight, or when the clock is set to
/// another day. What is shown for a day follows `OnDayTurned`.
class LocalDay : public engine::Single<LocalDay> {
public:
    /// Looks at the clock; the main object does so each frame. The first look only learns the day.
    void Watch();

    DelegateEvent OnDayTurned;

private:
    /// The day seen last, as 20261231; 0 before the first look.
    int date_ = 0;
    /// Within these Unix seconds it is still that day.
    int64_t begins_ = 0;
    int64_t ends_ = 0;
};

}  // namespace nightreap
