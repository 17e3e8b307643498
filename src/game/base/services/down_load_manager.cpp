/*
 * Downloads a list of files one at a time, storing each before the next begins. LoadResource
 * registers the callbacks and calls StartLoad, whose routine calls StartLoad again after each
 * stored file until the list runs out. The timer is started for every file; its expiry, a failed
 * request and a failed write all end the whole run through TimerEvent.
 */
#include "game/base/services/down_load_manager.hpp"

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/runtime/frame_refresh_manager.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/base/services/extend_file_path.hpp"

namespace QelGameBase::SDK {

using nightreap::DebugPrint;

constexpr float kSecondsAFile = 60;

DownLoadManager::DownLoadManager()
    : _timerId(TimerManager::Instance().Add({this, &DownLoadManager::TimerEvent}, kSecondsAFile, false)) {}

void DownLoadManager::LoadResource(std::vector<DownLoadVO> loadList, ProgressCallBack progress, CallBack done,
                                   CallBack timeOut) {
    _loadEvent.Add(progress);
    _loadAllEvent.Add(done);
    _timeOutEvent.Add(timeOut);
    _downList = std::move(loadList);
    FrameRefreshManager::Instance().AddUpdate({this, &DownLoadManager::UpdateRefresh});
    StartLoad();
}

void DownLoadManager::StartLoad() {
    // With two files the index goes 0, 1, 2, and the third call finishes the run. An empty list
    // finishes at once.
    if (_loadIndex >= std::ssize(_downList)) return LoadedAll();
    TimerManager::Instance().Start(_timerId);
    // Since the index moves on here, UpdateRefresh reports the first of two files as 1 of 2.
    _loadvo = _downList[_loadIndex++];
    FrameRefreshManager::Instance().StopRoutine(loading_);
    loading_ = FrameRefreshManager::Instance().StartRoutine(Load4Server());
}

Routine DownLoadManager::Load4Server() {
    _www = engine::HttpRequest::Get(_loadvo.Path);
    do {
        co_await Wait::Frame();
    } while (!_www->IsDone());

    if (!_www->error().empty()) DebugPrint::LogError(_www->error());
    const bool stored = _www->error().empty() && CreateFile(_www->reply(), _loadvo.Name);
    _www.reset();
    // Both branches replace or stop this very routine, so nothing may follow them.
    stored ? StartLoad() : TimerEvent();
}

bool DownLoadManager::CreateFile(std::string_view bytes, const std::string& fileName) {
    try {
        // A refused name throws into the handler below and so counts as a failed write.
        if (!engine::IsContainedPath(fileName))
            throw Error("\"{}\" is no name for a downloaded file", engine::Quoted(fileName));
        engine::WriteFile(ExtendFilePath::GetFilePath(fileName), bytes);
        return true;
    } catch (const Error& error) {
        DebugPrint::LogError(error.what());
        return false;
    }
}

void DownLoadManager::LoadedAll() {
    // Raised before Dispose, which clears the listeners.
    _loadAllEvent();
    Dispose();
}

void DownLoadManager::UpdateRefresh() {
    if (_www) _loadEvent(_www->progress(), _loadIndex, static_cast<int>(_downList.size()));
}

void DownLoadManager::TimerEvent() {
    DebugPrint::LogError("[DownLoadManager] -> Time out !!");
    _timeOutEvent();
    Dispose();
}

void DownLoadManager::Dispose() {
    FrameRefreshManager::Instance().StopRoutine(loading_);
    _www.reset();
    // The timer is stopped but keeps its id, which the next list uses again.
    TimerManager::Instance().Stop(_timerId);
    FrameRefreshManager::Instance().RemoveUpdate({this, &DownLoadManager::UpdateRefresh});
    _downList.clear();
    _loadIndex = 0;
    _loadEvent.Clear();
    _loadAllEvent.Clear();
}

}  // namespace QelGameBase::SDK
