#pragma once

#include "engine/core/object.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Gives the player's record its energy back point by point, as the server will have done by its next reply.
class EnergyClock final : public engine::Object {
public:
    /// The handler is called once a second while energy is missing, and when the last point has come.
    explicit EnergyClock(Handler<> onTick) : onTick_(std::move(onTick)) {}
    EnergyClock(const EnergyClock&) = delete;
    ~EnergyClock() override;

    /// Counts down from the record's `energy_time`, unless the energy is full or never comes back.
    void Start();
    void Stop();
    /// The time until the next point as "mm:ss"; empty while the clock stands.
    std::string TimeLeft() const;

private:
    int SecondsLeft() const;
    void BeginCountdown();
    void EnergyRestoreTime();

    Handler<> onTick_;
    int tiredTimeId = 0;
    bool running_ = false;
    /// In Unix milliseconds: when the countdown began, and when the next point is due.
    int64_t beginTime = 0;
    int64_t tiredTime = 0;
};

}  // namespace nightreap
