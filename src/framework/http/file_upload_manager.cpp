#include "framework/http/file_upload_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/http.hpp"
#include "framework/log/debug_print.hpp"

namespace Loomkit {

using Upload = FileUploadManager::UploadFileBehaviour;

void FileUploadManager::UploadFile(std::string serverUrl, const std::string& localPath, std::string toFileName,
                                   CallBack completeHandler, CallBack errorHandler, std::string parm, int timeout) {
    if (!engine::FileExists(localPath)) return DebugPrint::LogError("文件不存在！");
    std::string bytes;
    try {
        bytes = engine::ReadFile(localPath);
    } catch (const engine::Error& error) {
        DebugPrint::LogError(error.what());
    }
    if (bytes.empty()) return;

    auto& upload = engine::Node::Create("UpLoadFile").Add<Upload>();
    upload.UpLoadFile(serverUrl, std::move(bytes), toFileName, completeHandler, errorHandler, parm, timeout);
}

void Upload::UpLoadFile(std::string serverUrl, std::string bytes, std::string toFileName, CallBack completeHandler,
                        CallBack errorHandler, std::string parm, int timeout) {
    StartRoutine(
        StartUploadFile(serverUrl, std::move(bytes), toFileName, completeHandler, errorHandler, parm, timeout));
}

engine::Routine Upload::StartUploadFile(std::string serverUrl, std::string bytes, std::string toFileName,
                                        CallBack completeHandler, CallBack errorHandler, std::string parm,
                                        int timeout) {
    engine::HttpOptions options{
        .url = serverUrl, .method = engine::HttpOptions::Method::Post, .timeoutSeconds = float(timeout)};
    options.parts.push_back({"frameCount", std::to_string(engine::Time::FrameCount())});
    options.parts.push_back({"fileUpload", std::move(bytes), toFileName});

    engine::HttpRequest request(std::move(options));
    while (!request.IsDone()) co_await engine::Wait::Frame();
    Host().Destroy();
    (request.error().empty() ? completeHandler : errorHandler)(parm);
}

}  // namespace Loomkit
