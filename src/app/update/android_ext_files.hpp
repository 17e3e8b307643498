#pragma once

#include <deque>
#include <optional>

#include "app/update/ext_files.hpp"
#include "engine/io/http.hpp"

namespace Tolvane {

/// Copies one file at a time, since Android hands packaged files over only through a request.
class AndroidExtFiles final : public ExtFiles {
public:
    struct LoaderInfo {
        std::string inFile;
        std::string outFile;
    };

    /// One copy: polls its request in each frame, then writes the file.
    class WWWLoader final : public engine::Object {
    public:
        void Init(std::string inFile, std::string outFile) { loaderInfo = {std::move(inFile), std::move(outFile)}; }
        void Start(Handler<const engine::HttpRequest&> loadComplete, Handler<float> loadingCallBack,
                   Handler<const std::string&> loadFaildHandler);

    private:
        void TimerUpdate();
        /// Answers with what went wrong, if anything.
        std::string Save() const;

        LoaderInfo loaderInfo;
        std::optional<engine::HttpRequest> www;
        Handler<const engine::HttpRequest&> loadCompleteHandler;
        Handler<float> loadingHandler;
        Handler<const std::string&> loadErrorHandler;
    };

    /// Runs just before the completion when a file has failed.
    Handler<> UpdateFaildHandler;

    void Start(const Copies& extFiles, Handler<bool> onComplete) override;

private:
    void OnFileExtComplete();
    void OnFileExtFaildHandler(const std::string& errorMsg);
    void StartNext();

    std::deque<Shared<WWWLoader>> loaderList;
    Shared<WWWLoader> cLoader;
    /// The running loader's place, from 1.
    size_t index = 0;
    size_t total = 0;
};

}  // namespace Tolvane
