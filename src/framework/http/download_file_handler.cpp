#include "framework/http/download_file_handler.hpp"

#include "engine/io/files.hpp"
#include "engine/text/text.hpp"
#include "framework/log/debug_print.hpp"

namespace Loomkit {

DownloadFileHandler::DownloadFileHandler(const std::string& savePath, int fileLength)
    : _fileLength(fileLength), _savePath(engine::Replace(savePath, "\\", "/")), _tempPath(_savePath + ".temp") {}

bool DownloadFileHandler::RegisteCallBack(DownloadCallBacks callBacks) {
    callBacks_ = std::move(callBacks);
    // What is longer than the file cannot be its beginning.
    if (engine::FileExists(_tempPath) && engine::FileSize(_tempPath) > _fileLength) engine::DeleteFile(_tempPath);
    engine::AppendToFile(_tempPath, {});
    open_ = true;
    DownedLength = engine::FileSize(_tempPath);

    const bool whole = _fileLength > 0 && DownedLength == _fileLength;
    if (whole) CompleteContent();
    return whole;
}

bool DownloadFileHandler::ReceiveData(std::string_view data) {
    if (data.empty()) {
        DebugPrint::LogError("没有获取到数据缓存！");
        return false;
    }
    if (open_) engine::AppendToFile(_tempPath, data);
    DownedLength += std::ssize(data);
    if (_fileLength <= 0) return true;

    callBacks_.progress(static_cast<float>(DownedLength) / _fileLength);
    if (DownedLength <= _fileLength) return true;
    CloseIOStream();
    engine::DeleteFile(_tempPath);
    return false;
}

void DownloadFileHandler::CompleteContent() {
    CloseIOStream();
    if (!engine::FileExists(_tempPath)) {
        DebugPrint::LogError("生成文件失败=>下载的文件不存在！");
        return Fail();
    }
    if (_fileLength > 0 && engine::FileSize(_tempPath) != _fileLength) return Fail();
    engine::MoveFile(_tempPath, _savePath);
    callBacks_.complete(_savePath);
}

void DownloadFileHandler::Fail() {
    CloseIOStream();
    callBacks_.fail(callBacks_.parm);
}

void DownloadFileHandler::Destroy() {
    CloseIOStream();
    callBacks_ = {};
}

}  // namespace Loomkit
