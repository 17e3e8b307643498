#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace nightreap::localserver {

/// Encrypts and writes the tables on a thread of its own, so that the files of one pass all change or all stay.
///
/// A pass writes "NAME.db.next" for each table whose text changed, then a marker file, then renames them and removes
/// the marker. Wherever it is cut off, the marker tells whether the new files are complete.
class SaveWriter {
public:
    /// JSON text by table name.
    using Texts = std::map<std::string, std::string>;

    /// Finishes or discards a pass that an earlier run left behind, with the files that it was still writing, and
    /// throws when it cannot.
    SaveWriter(std::string folder, std::string key);
    /// Waits until the passes already handed over are written.
    ~SaveWriter();

    /// Returns at once. Passes that queue up behind a slow disk are written as one. A failure is logged, and its texts
    /// go along with the next pass.
    void Submit(Texts texts);
    void WaitUntilIdle();

private:
    void Run();
    void TryPass();
    void WritePass();
    void SettleFolder() const;

    const std::string folder_;
    const std::string key_;

    // Only the writer's thread touches these three.
    Texts unwritten_;
    Texts onDisk_;
    bool lastPassFailed_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    Texts queued_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace nightreap::localserver
