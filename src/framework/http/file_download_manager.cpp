#include "framework/http/file_download_manager.hpp"

#include "framework/timing/time_utils.hpp"

namespace Loomkit {

using Download = FileDownLoadManager::DownloadFileBehaviour;

FileDownLoadManager::FileDownLoadManager() { SetVersion(std::to_string(TimePoint::Now().ticks)); }

void FileDownLoadManager::DownloadFile(const std::string& serverUrl, std::string savePath, DownloadCallBacks callBacks,
                                       int fileLength, int timeout, int resumeLength) {
    auto& download = engine::Node::Create("DownLoadFile").Add<Download>();
    download.DownloadFile(serverUrl + _version, std::move(savePath), std::move(callBacks),
                          fileLength < resumeLength ? 0 : fileLength, timeout);
}

void Download::DownloadFile(std::string url, std::string savePath, DownloadCallBacks callBacks, int fileLength,
                            int timeout) {
    StartRoutine(StartDownloadFile(std::move(url), std::move(savePath), std::move(callBacks), fileLength, timeout));
}

engine::HttpOptions Download::RequestFor(std::string url, int fileLength, int timeout) {
    engine::HttpOptions options{.url = std::move(url), .expectContinue = true, .timeoutSeconds = float(timeout)};
    if (fileLength > 0) options.headers = {{"Range", fmt::format("bytes={}-", _loadHandler->DownedLength)}};
    // The request, which holds this, never outlives the handler.
    options.receive = [handler = &*_loadHandler](std::string_view chunk) { return handler->ReceiveData(chunk); };
    return options;
}

engine::Routine Download::StartDownloadFile(std::string url, std::string savePath, DownloadCallBacks callBacks,
                                            int fileLength, int timeout) {
    _webRequest.reset();
    _loadHandler.emplace(savePath, fileLength);
    try {
        if (!_loadHandler->RegisteCallBack(std::move(callBacks))) {
            _webRequest.emplace(RequestFor(url, fileLength, timeout));
            while (!_webRequest->IsDone()) co_await engine::Wait::Frame();
            _webRequest->error().empty() ? _loadHandler->CompleteContent() : _loadHandler->Fail();
        }
    } catch (const engine::Error&) {
        // A file that cannot be written is a failed download too.
        engine::LogCaught(&Host());
        _loadHandler->Fail();
    }
    Host().Destroy();
}

void Download::WhenDestroyed() {
    if (_loadHandler) _loadHandler->Destroy();
    _webRequest.reset();
}

}  // namespace Loomkit
