#pragma once

#include <optional>

#include "engine/core/single.hpp"
#include "engine/io/http.hpp"
#include "engine/scene/component.hpp"
#include "framework/http/download_file_handler.hpp"

namespace Loomkit {

/// Downloads files, each on a node of its own: destroying the node ends the transfer with no callback.
class FileDownLoadManager final : public engine::Single<FileDownLoadManager> {
public:
    class DownloadFileBehaviour final : public engine::Component {
    public:
        void DownloadFile(std::string url, std::string savePath, DownloadCallBacks callBacks, int fileLength,
                          int timeout);
        engine::Routine StartDownloadFile(std::string url, std::string savePath, DownloadCallBacks callBacks,
                                          int fileLength, int timeout);

    private:
        void WhenDestroyed() override;

        engine::HttpOptions RequestFor(std::string url, int fileLength, int timeout);

        std::optional<DownloadFileHandler> _loadHandler;
        std::optional<engine::HttpRequest> _webRequest;
    };

    FileDownLoadManager();

    /// Added to every address, so that no cache answers with an old file.
    void SetVersion(const std::string& version) { _version = "?v=" + version; }

    /// Only a file announced at `resumeLength` bytes or more is resumed and reports its progress.
    void DownloadFile(const std::string& serverUrl, std::string savePath, DownloadCallBacks callBacks,
                      int fileLength = 0, int timeout = 90, int resumeLength = 5242880);

private:
    std::string _version;
};

}  // namespace Loomkit
