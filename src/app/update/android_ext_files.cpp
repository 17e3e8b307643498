/*
 * Copies packaged files out to ordinary ones, one after another. `Start` queues a loader for each
 * pair, and `StartNext` takes them from the front; a loader checks its request every frame, writes
 * the reply to its file and calls back, which starts the next. A file that fails is noted and the
 * rest still go ahead. When the queue is empty, the completion handler learns whether all were
 * copied.
 */
#include "app/update/android_ext_files.hpp"

#include "app/update/start_up_widgets.hpp"
#include "engine/io/files.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"

namespace Tolvane {

void AndroidExtFiles::WWWLoader::Start(Handler<const engine::HttpRequest&> loadComplete, Handler<float> loadingCallBack,
                                       Handler<const std::string&> loadFaildHandler) {
    loadCompleteHandler = std::move(loadComplete);
    loadingHandler = std::move(loadingCallBack);
    loadErrorHandler = std::move(loadFaildHandler);
    www = engine::HttpRequest::ReadPackagedFile(loaderInfo.inFile);
    FrameRefreshManager::Instance().AddUpdate({this, &WWWLoader::TimerUpdate});
}

void AndroidExtFiles::WWWLoader::TimerUpdate() {
    if (!www->IsDone()) return loadingHandler(www->progress());
    // Must come before the handlers, which start the next loader: left in the list, this one would
    // be run again and report a second time.
    FrameRefreshManager::Instance().RemoveUpdate({this, &WWWLoader::TimerUpdate});
    // The file is written only when the read brought no error. Either failure ends up as text, and
    // an empty text means success.
    const std::string errorMsg = www->error().empty() ? Save() : www->error();
    if (errorMsg.empty()) {
        loadCompleteHandler(*www);
    } else {
        loadErrorHandler(errorMsg);
    }
}

std::string AndroidExtFiles::WWWLoader::Save() const {
    try {
        engine::WriteFile(loaderInfo.outFile, www->reply());
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

void AndroidExtFiles::Start(const Copies& extFiles, Handler<bool> onComplete) {
    completeHandler = std::move(onComplete);
    for (const auto& [inFile, outFile] : extFiles) loaderList.emplace_back(Make<WWWLoader>())->Init(inFile, outFile);
    index = 0;
    total = loaderList.size();
    // Serves as the first step too: with three files it shows 1 of 3 and starts the first, and
    // with none it completes at once.
    OnFileExtComplete();
}

void AndroidExtFiles::OnFileExtComplete() {
    // `index` counts the files started so far, so the next one's number is one higher.
    if (!loaderList.empty()) UpdateLoading::Instance().ShowLoading(index + 1, total);
    StartNext();
}

void AndroidExtFiles::OnFileExtFaildHandler(const std::string& errorMsg) {
    NoteFailure(errorMsg);
    StartNext();
}

void AndroidExtFiles::StartNext() {
    if (loaderList.empty()) {
        if (!allCopied_) UpdateFaildHandler();
        return completeHandler(allCopied_);
    }
    ++index;
    // Holds the loader once it has left the queue, since the frame update refers to it by a plain
    // pointer.
    cLoader = loaderList.front();
    loaderList.pop_front();
    cLoader->Start({this, &AndroidExtFiles::OnFileExtComplete}, nullptr,
                   {this, &AndroidExtFiles::OnFileExtFaildHandler});
}

}  // namespace Tolvane
