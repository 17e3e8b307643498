#pragma once

#include "engine/core/object.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// Gives the player's record its energy back point by point, as the server counts it. The record holds the count and
/// the time to the next point; the clock only moves them on, so every window reads the same energy.
class EnergyClock final : public engine::Object {
public:
    /// The handler is called ten times a second while energy is missing, and when the last point has come.
    explicit EnergyClock(Handler<> onTick) : onTick_(std::move(onTick)) {}
    EnergyClock(const EnergyClock&) = delete;
    ~EnergyClock() override;

    /// Counts down to the record's next point, unless the energy is full or never comes back. Called again whenever
    /// the record is replaced or changed.
    void Start();
    void Stop();
    /// The time until the next point as "mm:ss"; empty while the clock stands.
    std::string TimeLeft() const;

private:
    /// In Unix milliseconds.
    int64_t TiredTime() const;
    void EnergyRestoreTime();

    Handler<> onTick_;
    int tiredTimeId = 0;
    bool running_ = false;
};

}  // namespace nightreap
