#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/io/file_error.hpp"
#include "framework/singleton.hpp"

namespace Tolvane {

/// Says on the first scene's tip box what keeps the game from starting, from reading its own files or from keeping
/// the player's. Each failure is logged where it happens; the box tells them one after the other, and the last button
/// quits when one of them stops the game.
class StartUpFailures final : public Singleton<StartUpFailures> {
public:
    /// Texts of the shell's text table. "%name%" stands for a file's whole path, "%file%" for its name, "%folder%"
    /// for the folder that holds it and "%reason%" for the system's words. An advice follows a text.
    static constexpr int CannotWrite = 20;
    static constexpr int Damaged = 21;
    static constexpr int ReadInPlace = 22;
    static constexpr int AlreadyRunning = 23;
    static constexpr int DiskFullAdvice = 24;
    static constexpr int ReadOnlyAdvice = 25;
    static constexpr int NoPermissionAdvice = 26;
    static constexpr int OtherAdvice = 27;
    static constexpr int CannotGoOn = 28;
    static constexpr int SettingsReset = 29;
    static constexpr int CannotRead = 30;
    static constexpr int NoReadPermissionAdvice = 31;
    static constexpr int FolderInPlaceAdvice = 32;
    static constexpr int LinkToNothingAdvice = 33;
    static constexpr int StickyFolderAdvice = 35;

    /// What the box says of one failure.
    struct Failure {
        int textId;
        std::string name;
        /// The whole error, shown as it is where the text table is lost.
        std::string reason;
        /// The system's words, when they are not the whole error.
        std::string cause;
        /// Brings the advice for a file that could not be written or read.
        std::optional<engine::FileError::Kind> kind;
        engine::FileError::Operation operation = engine::FileError::Operation::Change;
    };

    /// The box for an error: a file that could not be written or read by its kind, a damaged file by its path, and
    /// any other error as itself.
    static Failure Of(const engine::Error& error);

    /// Start-up goes no further, before it has opened the bundles or read the player's files: the box's button quits.
    void Stop(Failure failure);
    void Stop(const engine::Error& error) { Stop(Of(error)); }
    /// A step after the update failed: the game quits once the player has read why, and saves what it read.
    void Fail(const engine::Error& error);
    /// Runs a step after the update. An error that it throws is logged and fails the start as above, since the
    /// engine would only log it and leave the player at the loading bar. Tells whether the step went through.
    bool Guard(const std::function<void()>& step);

    /// Keeps a failure found before the tip box is there.
    void Hold(const engine::Error& error);
    /// Another copy of the game holds the data folder: this one writes nothing there, and stops at the box.
    void HoldAnotherCopy(const engine::Error& error);
    /// Whether a failure was found before the first scene, so that start-up will stop.
    bool HasHeld() const { return held_.has_value(); }
    /// Stops with the failure held, if there is one, and tells whether there was.
    bool StopIfHeld();
    /// Whether start-up stopped before the hand-over, so that nothing of the player's was read.
    bool IsStopped() const { return isStopped_; }
    /// Whether a failure that ends the game was told.
    bool HasFailed() const { return isStopped_ || isFailed_; }

    /// Tells of the bundles that failed and of settings that could not be read or were set aside since the last call.
    /// Runs every frame.
    void Watch();

private:
    static void ReadPackagedBundles();
    void Say(Failure failure);
    void ShowNext();
    void OnSure();

    std::optional<Failure> held_;
    std::deque<Failure> waiting_;
    size_t toldBundles_ = 0;
    bool isShowing_ = false;
    bool isStopped_ = false;
    bool isFailed_ = false;
    /// A failure that was told or waits ends the game after the last box.
    bool quitsAfterBoxes_ = false;
};

}  // namespace Tolvane
