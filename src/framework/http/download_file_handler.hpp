#pragma once

#include <string>

#include "engine/core/handler.hpp"

namespace Loomkit {

/// Whom a download tells how it goes.
struct DownloadCallBacks {
    /// Receives the save path.
    engine::Handler<const std::string&> complete;
    /// Receives `parm`.
    engine::Handler<const std::string&> fail;
    /// 0 to 1; only for a download of known length.
    engine::Handler<float> progress;
    std::string parm;
};

/// Streams one download into a temporary file, and moves that into place only when it is whole.
class DownloadFileHandler {
public:
    /// With a length of 0 nothing is resumed or checked.
    DownloadFileHandler(const std::string& savePath, int fileLength);

    /// Takes up what an earlier attempt left. True when that is the whole file, which is then reported complete.
    bool RegisteCallBack(DownloadCallBacks callBacks);
    /// False stops the transfer.
    bool ReceiveData(std::string_view data);
    void CompleteContent();
    /// The temporary file stays for a later attempt.
    void Fail();

    void CloseIOStream() { open_ = false; }
    void Destroy();

    /// Bytes on disk so far, those of earlier attempts included.
    int64_t DownedLength = 0;

private:
    DownloadCallBacks callBacks_;
    bool open_ = false;
    int _fileLength;
    std::string _savePath, _tempPath;
};

}  // namespace Loomkit
