#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/file_error.hpp"

namespace nightreap::localserver {

/// Encrypts and writes the tables on a thread of its own, so that the files of one pass all change or all stay.
///
/// A pass writes "NAME.db.next" for each table whose text changed, then a marker file, then renames them and removes
/// the marker. Wherever it is cut off, the marker tells whether the new files are complete. A table that is a link to
/// nothing fails the pass before anything is written. At start only the tables, the names that a pass makes and the
/// files beside a table's target are looked at.
class SaveWriter {
public:
    /// The file that a pass could not write, and why.
    struct Failure {
        std::string path;
        engine::FileError::Kind kind = engine::FileError::Kind::Other;
        /// The system's words for it.
        std::string reason;
    };

    /// JSON text by table name.
    using Texts = std::map<std::string, std::string>;

    /// Finishes or discards a pass that an earlier run left behind, with the files that it was still writing, and
    /// throws when it cannot.
    SaveWriter(std::string folder, std::string key);
    /// Waits until the passes already handed over are written.
    ~SaveWriter();
    /// Waits for the passes handed over, tries once more if the last one failed, and tells whether the files now hold
    /// the last texts. Nothing can be handed over afterwards.
    bool Finish();

    /// Returns at once. Passes that queue up behind a slow disk are written as one. A failure is logged, and its texts
    /// go along with the next pass.
    void Submit(Texts texts);
    void WaitUntilIdle();
    /// The first failure since the last pass that succeeded, once; empty when it was taken or a pass has succeeded
    /// since.
    std::optional<Failure> TakeUntoldFailure();
    /// Valid once `Finish` has returned false.
    const Failure& LastFailure() const { return lastFailure_; }

private:
    void Run();
    void TryPass();
    void Fail(Failure failure);
    void WritePass();
    void SettleFolder() const;

    const std::string folder_;
    const std::string key_;

    // Only the writer's thread touches these four.
    Texts unwritten_;
    Texts onDisk_;
    bool lastPassFailed_ = false;
    Failure lastFailure_;

    std::mutex mutex_;
    std::condition_variable changed_;
    Texts queued_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<Failure> untold_;
    std::thread thread_;
};

}  // namespace nightreap::localserver
