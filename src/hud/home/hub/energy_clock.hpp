#pragma once

#include "engine/core/object.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Gives the player's record its energy back point by point. A server counts those points only now and then (the local
/// one at login and when a fight is entered), so a record that it sends in between may name fewer than have come back:
/// the clock keeps them.
class EnergyClock final : public engine::Object {
public:
    /// The handler is called once a second while energy is missing, and when the last point has come.
    explicit EnergyClock(Handler<> onTick) : onTick_(std::move(onTick)) {}
    EnergyClock(const EnergyClock&) = delete;
    ~EnergyClock() override;

    /// Counts down from the record's `energy_time`, unless the energy is full or never comes back.
    void Start();
    /// Goes on with a record that a reply has put in place of the last one.
    void Follow();
    void Stop();
    /// The time until the next point as "mm:ss"; empty while the clock stands.
    std::string TimeLeft() const;

private:
    int SecondsLeft() const;
    void Run(bool keepsCountdown);
    void BeginCountdown(bool keepsCountdown);
    void EnergyRestoreTime();
    void Remember(int reported);

    Handler<> onTick_;
    int tiredTimeId = 0;
    bool running_ = false;
    /// In Unix milliseconds: when the countdown began, and when the next point is due.
    int64_t beginTime = 0;
    int64_t tiredTime = 0;
    /// Of the record in use: the energy that its reply named and its stamp; and its energy with the clock's points.
    int reported_ = 0;
    int stamp_ = 0;
    int counted_ = 0;
};

}  // namespace nightreap
