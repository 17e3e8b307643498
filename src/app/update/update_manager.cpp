/*
 * Brings the list of packaged files into the data folder, compares its version with the recorded
 * one, and has a copier fetch what is missing or differs. On Android the list comes through a
 * request polled in each frame, elsewhere through a plain copy. The steps answer true when nothing
 * is left to wait for, and their caller then completes the update; otherwise the copier calls
 * `OnUpdateCompleteHandler` in a later frame.
 */
#include "app/update/update_manager.hpp"

#include "app/update/android_ext_files.hpp"
#include "app/update/file_list.hpp"
#include "app/update/start_up_failures.hpp"
#include "app/update/start_up_widgets.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/scene/loop.hpp"
#include "engine/services/device.hpp"
#include "engine/text/numbers.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "framework/utils/byte_utils.hpp"
#include "framework/utils/util.hpp"

namespace Tolvane {
namespace {

constexpr const char* kListFile = "files.txt";

bool IsAndroid() { return engine::Device::Instance().platform == engine::RuntimePlatform::Android; }

}  // namespace

void UpdateManager::Start() {
    _dataPath = engine::PersistentDataPath() + "/";
    _streamPath = engine::StreamingAssetsPath() + "/";
    // The number of files is not known yet, so a total of 1 puts the bar at 0 without dividing by
    // 0.
    UpdateLoading::Instance().ShowLoading(0, 1);
    if (IsAndroid()) {
        tempWWW = engine::HttpRequest::ReadPackagedFile(_streamPath + kListFile);
        FrameRefreshManager::Instance().AddUpdate({this, &UpdateManager::OnReadInfoFileCompleteHandler1});
    } else {
        const bool isDone = StopOnFailure([&] {
            engine::CopyFile(_streamPath + kListFile, _dataPath + kListFile);
            return OnCheckVersion();
        });
        if (isDone) OnUpdateCompleteHandler(true);
    }
}

void UpdateManager::OnReadInfoFileCompleteHandler1() {
    if (!tempWWW->IsDone()) return;
    // The request is finished, so the polling ends here whatever the outcome, and the steps below
    // run once.
    FrameRefreshManager::Instance().RemoveUpdate({this, &UpdateManager::OnReadInfoFileCompleteHandler1});
    if (!tempWWW->error().empty()) {
        engine::LogError("{}", tempWWW->error());
        return StartUpFailures::Instance().Stop(
            {.textId = StartUpFailures::Damaged, .name = _streamPath + kListFile, .reason = tempWWW->error()});
    }
    const bool isDone = StopOnFailure([&] {
        engine::WriteFile(_dataPath + kListFile, tempWWW->reply());
        return OnCheckVersion();
    });
    if (isDone) OnUpdateCompleteHandler(true);
}

// False has two meanings: a copier is at work and will complete later, or an error has stopped
// start-up. In both cases the caller must not complete the update.
bool UpdateManager::StopOnFailure(const std::function<bool()>& step) {
    try {
        return step();
    } catch (const Error& error) {
        engine::LogError("{}", error.what());
        StartUpFailures::Instance().Stop(error);
        return false;
    }
}

bool UpdateManager::OnCheckVersion() {
    // A fault in the list is the packaged file's, so that is the one to name.
    const FileList list(engine::ReadFile(_dataPath + kListFile), _streamPath + kListFile);
    _outFile = _dataPath + "version.txt";
    // A missing file, or text that is not an integer, counts as version 0.
    _saveVersion = engine::TryParseInt(engine::ReadFileIfExists(_outFile).value_or("")).value_or(0);
    // Equal versions skip all digests. Any difference leads to the check, a lower version too: 7
    // recorded and 5 listed examines the files.
    if (_saveVersion == list.Version()) return true;
    _saveVersion = list.Version();
    return OnUpdateModeFileListCreateComplete(list);
}

bool UpdateManager::OnUpdateModeFileListCreateComplete(const FileList& list) {
    ExtFiles::Copies extFiles;
    for (const auto& [path, md5] : list.Files()) {
        const std::string target = _dataPath + path;
        // Made before the copier starts, so that the folder of each target is in place.
        engine::CreateFolder(engine::FolderOf(target));
        // The digest is taken only of a file that exists. Files that arrived in an earlier,
        // unfinished update match and are not copied again.
        if (!engine::FileExists(target) || Md5Util::MD5File(target) != md5) extFiles.Add(_streamPath + path, target);
    }
    engine::LogInfo("==================extFiles.Count:{}", extFiles.size());
    if (extFiles.empty()) return true;

    if (IsAndroid()) {
        const auto copier = Make<AndroidExtFiles>();
        copier->UpdateFaildHandler = {this, &UpdateManager::OnExtFaildHandler};
        copier_ = copier;
    } else {
        copier_ = Make<IOSExtFiles>();
    }
    copier_->Start(extFiles, {this, &UpdateManager::OnUpdateCompleteHandler});
    return false;
}

void UpdateManager::OnUpdateCompleteHandler(bool allCopied) {
    // A failed copy does not hold up the completion; it only keeps the version from being
    // recorded.
    Util::Instance().ResVersion = _saveVersion;
    // While the version is not recorded, the next start examines the files again.
    if (allCopied) engine::Guarded(nullptr, [&] { engine::WriteFile(_outFile, engine::ToText(_saveVersion)); });
    UpdateCompleteHandler();
}

void UpdateManager::OnExtFaildHandler() const {
    ConnectTips::Instance().Tip("释放文件出错，请检查磁盘空间！！！", &engine::Loop::RequestQuit);
}

}  // namespace Tolvane
