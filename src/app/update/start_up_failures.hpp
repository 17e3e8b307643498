#pragma once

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

    /// Start-up goes no further, before it has opened the bundles: the box's button quits.
    void Stop(int textId, std::string_view name, std::string_view reason);
    /// For an error that names the file it came from: a file of the data folder could not be written, else a
    /// packaged file is damaged.
    void Stop(const Error& error);

    /// Tells of the bundles that failed since the last call. Runs every frame.
    void WatchBundles();

private:
    void Say(int textId, std::string_view name, std::string_view reason, Handler<> onSure);

    size_t toldBundles_ = 0;
    bool isSaid_ = false;
};

}  // namespace Tolvane
