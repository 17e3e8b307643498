#pragma once

#include <functional>
#include <optional>

#include "app/update/ext_files.hpp"
#include "engine/io/http.hpp"

namespace Tolvane {

class FileList;

/// Brings the device's copies of the packaged files up to date. When their list cannot be read or copied, the reason
/// is logged and said on screen, and the update never completes.
class UpdateManager final : public Singleton<UpdateManager> {
public:
    /// Runs once: inside `Start` when there is nothing to wait for, else in a later frame.
    Handler<> UpdateCompleteHandler;

    void Start();

private:
    void OnReadInfoFileCompleteHandler1();
    /// Both tell whether everything is in place already; else the copier completes later.
    bool OnCheckVersion();
    bool OnUpdateModeFileListCreateComplete(const FileList& list);
    void OnUpdateCompleteHandler(bool allCopied);
    void OnExtFaildHandler() const;
    /// Runs a step of the update, and tells whether it completed it. The completion runs outside, since the errors
    /// of the steps that it starts are not the update's.
    static bool StopOnFailure(const std::function<bool()>& step);

    std::optional<engine::HttpRequest> tempWWW;
    Shared<ExtFiles> copier_;
    int _saveVersion = 0;
    std::string _outFile;
    std::string _dataPath;
    std::string _streamPath;
};

}  // namespace Tolvane
