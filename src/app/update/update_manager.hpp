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
    void OnCheckVersion();
    void OnUpdateModeFileListCreateComplete(const FileList& list);
    void OnUpdateCompleteHandler(bool allCopied);
    void OnExtFaildHandler() const;
    static void StopOnFailure(const std::function<void()>& step);

    std::optional<engine::HttpRequest> tempWWW;
    Shared<ExtFiles> copier_;
    int _saveVersion = 0;
    std::string _outFile;
    std::string _dataPath;
    std::string _streamPath;
};

}  // namespace Tolvane
