/*
 * Turns errors into boxes that the player reads one at a time. `Stop`, `Fail` and `Watch` hand
 * their failures to `Say`, which queues them; `ShowNext` opens the box for the first in the queue,
 * and `OnSure` goes on to the next or quits. A failure found before the box exists is kept in
 * `held_` until `StopIfHeld` passes it on. The flags that end the game are set but never cleared
 * here.
 */
#include "app/update/start_up_failures.hpp"

#include "app/update/start_up_widgets.hpp"
#include "engine/core/log.hpp"
#include "engine/io/paths.hpp"
#include "engine/io/settings.hpp"
#include "engine/scene/loop.hpp"
#include "engine/text/text.hpp"
#include "framework/assets/asset_bundle_manager.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/config/shell_tables.hpp"
#include "framework/utils/util.hpp"

namespace Tolvane {
namespace {

using engine::FileError;

// A missing permission is the one kind whose advice depends on the operation; the others read the
// same for reading and writing.
int AdviceFor(FileError::Kind kind, FileError::Operation operation) {
    switch (kind) {
        case FileError::Kind::DiskFull: return StartUpFailures::DiskFullAdvice;
        case FileError::Kind::ReadOnly: return StartUpFailures::ReadOnlyAdvice;
        case FileError::Kind::NoPermission:
            return operation == FileError::Operation::Read ? StartUpFailures::NoReadPermissionAdvice
                                                           : StartUpFailures::NoPermissionAdvice;
        case FileError::Kind::FolderInPlace: return StartUpFailures::FolderInPlaceAdvice;
        case FileError::Kind::LinkToNothing: return StartUpFailures::LinkToNothingAdvice;
        case FileError::Kind::StickyFolder: return StartUpFailures::StickyFolderAdvice;
        default: return StartUpFailures::OtherAdvice;
    }
}

// Without a slash `find_last_of` gives the largest `size_t`, and adding 1 wraps it to 0, so the
// whole path comes back. "a/b.txt" gives "b.txt".
std::string NameOf(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

std::string TextOf(const StartUpFailures::Failure& failure) {
    // Without the text table there is still the error itself.
    if (!TextConfig::Instance().GetDataById(failure.textId)) return failure.reason;
    LanguageManager& language = LanguageManager::Instance();
    std::string text = language.GetValueByKey(failure.textId);
    // The advice is added before the placeholders are filled, so it may use them as well.
    if (failure.kind) text += " " + language.GetValueByKey(AdviceFor(*failure.kind, failure.operation));
    text = engine::Replace(text, "%reason%", failure.cause.empty() ? failure.reason : failure.cause);
    text = engine::Replace(text, "%file%", NameOf(failure.name));
    text = engine::Replace(text, "%folder%", engine::FolderOf(failure.name));
    return engine::Replace(text, "%name%", failure.name);
}

}  // namespace

// Only a file outside the installation's folder gets a `kind`, and with it an advice in `TextOf`.
StartUpFailures::Failure StartUpFailures::Of(const engine::Error& error) {
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        // The installation's own files are never written, so one that cannot be read is as good as damaged.
        if (file->path.starts_with(engine::StreamingAssetsPath() + "/")) {
            return {.textId = Damaged, .name = file->path, .reason = error.what()};
        }
        return {.textId = file->operation == FileError::Operation::Read ? CannotRead : CannotWrite,
                .name = file->path,
                .reason = error.what(),
                .cause = file->Cause(),
                .kind = file->kind,
                .operation = file->operation};
    }
    if (const auto* damaged = dynamic_cast<const engine::DamagedFile*>(&error)) {
        return {.textId = Damaged, .name = damaged->path, .reason = error.what()};
    }
    return {.textId = CannotGoOn, .reason = error.what()};
}

// The switch to the packaged bundles comes before `Say`, which builds the text at once when no box
// is open.
void StartUpFailures::Stop(Failure failure) {
    isStopped_ = quitsAfterBoxes_ = true;
    ReadPackagedBundles();
    Say(std::move(failure));
}

void StartUpFailures::Fail(const engine::Error& error) {
    // A bundle that failed may be the cause, so it is told first.
    Watch();
    isFailed_ = quitsAfterBoxes_ = true;
    ReadPackagedBundles();
    Say(Of(error));
}

// Only engine errors are caught; an exception of another type passes through to the caller.
bool StartUpFailures::Guard(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const engine::Error& error) {
        engine::LogError("{}", error.what());
        Fail(error);
        return false;
    }
}

void StartUpFailures::ReadPackagedBundles() {
    // The data folder's copies cannot be trusted, or were not opened yet, and the game ends after the box.
    AssetBundleManager::Init(engine::StreamingAssetsPath() + "/", Util::EncyptBundle);
}

void StartUpFailures::Hold(const engine::Error& error) {
    // The first failure held wins, and later ones are dropped.
    if (!held_) held_ = Of(error);
}

// Unlike `Hold`, this replaces a failure held earlier, and a later `Hold` does not replace it in
// turn.
void StartUpFailures::HoldAnotherCopy(const engine::Error& error) {
    engine::settings::LeaveFileAlone();
    held_ = Failure{.textId = AlreadyRunning, .name = engine::PersistentDataPath(), .reason = error.what()};
}

bool StartUpFailures::StopIfHeld() {
    // `Stop` gets a copy, so `HasHeld` still answers true afterwards.
    if (held_) Stop(*held_);
    return held_.has_value();
}

void StartUpFailures::Watch() {
    // `toldBundles_` counts the entries already told, so each one is told once over all calls. The
    // size is read anew in each turn, so a failure added while `Say` builds a text is told in the
    // same call.
    while (toldBundles_ < AssetBundleManager::Failures().size()) {
        // A copy, since reading the text may add failures.
        const BundleFailure failure = AssetBundleManager::Failures()[toldBundles_++];
        // A bundle that can still be read in place brings a box but does not end the game; any
        // other failed bundle does.
        if (!failure.isReadInPlace) isFailed_ = quitsAfterBoxes_ = true;
        Say({.textId = failure.isReadInPlace ? ReadInPlace : Damaged,
             .name = failure.isReadInPlace ? Util::Instance().DataPath + failure.file : failure.file,
             .reason = failure.reason,
             .cause = failure.cause,
             .kind = failure.isReadInPlace ? std::optional(failure.kind) : std::nullopt,
             .operation = failure.operation});
    }
    if (const std::optional<FileError> unread = engine::settings::TakeReadFailure()) {
        // As with a table of the save: the file is left as it is, and the game ends after the box.
        engine::LogError("{}. The file is left as it is, and the game closes after the box", unread->what());
        isFailed_ = quitsAfterBoxes_ = true;
        Say(Of(*unread));
    }
    // Settings that were set aside bring a box only, and the game goes on.
    if (const std::optional<std::string> kept = engine::settings::TakeSetAside()) {
        Say({.textId = SettingsReset, .name = *kept, .reason = "The settings were damaged and are kept as " + *kept});
    }
}

void StartUpFailures::Say(Failure failure) {
    waiting_.push_back(std::move(failure));
    // While a box is open the failure just waits, and `OnSure` fetches it later.
    if (!isShowing_) ShowNext();
}

// The queue must not be empty: `Say` has just added to it, and `OnSure` checks it first.
void StartUpFailures::ShowNext() {
    isShowing_ = true;
    // Reading the text may add failures, so the one shown leaves the queue first.
    const Failure failure = std::move(waiting_.front());
    waiting_.pop_front();
    ConnectTips::Instance().Tip(TextOf(failure), {this, &StartUpFailures::OnSure});
}

void StartUpFailures::OnSure() {
    isShowing_ = false;
    if (!waiting_.empty()) return ShowNext();
    // A failure that ends the game does so after the last box, even when milder ones were queued
    // behind it.
    if (quitsAfterBoxes_) engine::Loop::RequestQuit();
}

}  // namespace Tolvane
