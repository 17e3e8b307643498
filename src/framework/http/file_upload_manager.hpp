#pragma once

#include "engine/core/single.hpp"
#include "engine/scene/component.hpp"

namespace Loomkit {

/// Posts files as forms, each on a node of its own. Both handlers receive `parm`.
class FileUploadManager final : public engine::Single<FileUploadManager> {
public:
    using CallBack = engine::Handler<const std::string&>;

    class UploadFileBehaviour final : public engine::Component {
    public:
        void UpLoadFile(std::string serverUrl, std::string bytes, std::string toFileName, CallBack completeHandler,
                        CallBack errorHandler, std::string parm, int timeout);
        engine::Routine StartUploadFile(std::string serverUrl, std::string bytes, std::string toFileName,
                                        CallBack completeHandler, CallBack errorHandler, std::string parm, int timeout);
    };

    /// A missing, unreadable or empty file is not sent, and no handler is called.
    void UploadFile(std::string serverUrl, const std::string& localPath, std::string toFileName,
                    CallBack completeHandler, CallBack errorHandler, std::string parm, int timeout = 90);
};

}  // namespace Loomkit
