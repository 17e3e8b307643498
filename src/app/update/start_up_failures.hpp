#pragma once

#include <optional>

#include "framework/singleton.hpp"

namespace Tolvane {

/// Says on the first scene's tip box what keeps the game from starting, or from reading its own files. Each failure
/// is logged where it happens; the box shows the first one only.
class StartUpFailures final : public Singleton<StartUpFailures> {
public:
    /// Texts of the shell's text table. "%name%" stands for the file or folder.
    static constexpr int CannotWrite = 20;
    static constexpr int Damaged = 21;
    static constexpr int ReadInPlace = 22;
    static constexpr int AlreadyRunning = 23;

    /// Start-up goes no further, before it has opened the bundles: the box's button quits.
    void Stop(int textId, std::string_view name, std::string_view reason);
    /// For an error of the update: one that names the data folder could not write there; any other is the packaged
    /// list's.
    void Stop(const Error& error);

    /// Keeps a failure found before the tip box is there.
    void Hold(int textId, std::string name, std::string reason);
    /// Stops with the failure held, if there is one, and tells whether there was.
    bool StopIfHeld();
    /// Whether start-up stopped before the hand-over, so that nothing of the player's was read.
    bool IsStopped() const { return isStopped_; }

    /// Tells of the bundles that failed since the last call. Runs every frame.
    void WatchBundles();

private:
    struct Held {
        int textId;
        std::string name;
        std::string reason;
    };

    void Say(int textId, std::string_view name, std::string_view reason, Handler<> onSure);

    std::optional<Held> held_;
    size_t toldBundles_ = 0;
    bool isSaid_ = false;
    bool isStopped_ = false;
};

}  // namespace Tolvane
