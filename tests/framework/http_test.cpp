/*
 * Sends requests, downloads and uploads to a server on this machine and checks what the callbacks
 * report. Report makes a callback that notes its kind and text, and Finish runs frames until the
 * transfers rest, then hands over the notes and empties them. Download joins both for one file. A
 * download grows in a ".temp" file beside the saved one, which is replaced only when the new file
 * is whole.
 */
#include <atomic>

#include "engine/io/files.hpp"
#include "engine/scene/loop.hpp"
#include "framework/http/file_download_manager.hpp"
#include "framework/http/file_upload_manager.hpp"
#include "framework/http/http_manager.hpp"
#include "framework/runtime/frame_refresh_manager.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace Loomkit {
namespace {

using httplib::Request;
using httplib::Response;
using support::LoopbackServer;
using testing::ElementsAre;
using testing::StartsWith;

class Transfers : public testing::Test {
protected:
    void SetUp() override {
        FrameRefreshManager::Instance().SetMainScript(engine::Node::Create("host").Add<engine::Component>());
        // The cast wraps, so the content holds zero bytes and other binary values that handling it
        // as text would spoil.
        for (int i = 0; i < 300; ++i) file += static_cast<char>(i * 7);
    }

    HttpManager::CallBack Report(const std::string& kind) {
        return [&reports = reports, kind](const std::string& text) { reports.push_back(kind + " " + text); };
    }

    /// What was reported until the transfers came to rest.
    std::vector<std::string> Finish() {
        // Replies are handled in frames, and a retry may start a new request there, so waiting and
        // running a frame must take turns.
        for (int frame = 0; frame < 20; ++frame) {
            engine::WaitForHttpRequests(10);
            engine::Loop::RunFrame(0.02f);
        }
        // Only the host node from SetUp may remain; a node left behind by a transfer would show
        // here.
        EXPECT_EQ(engine::Node::LiveCount(), 1);
        return std::exchange(reports, {});
    }

    std::vector<std::string> Download(const LoopbackServer& server, int length) {
        const DownloadCallBacks callBacks{Report("done"), Report("fail"), [&](float share) { progress = share; },
                                          "tag"};
        FileDownLoadManager::Instance().DownloadFile(server.Url("/file"), path, callBacks, length, 90, 100);
        return Finish();
    }

    std::string file;
    const std::string path = support::TestFolder() + "/saved.bin";
    std::vector<std::string> reports;
    float progress = 0;
};

TEST_F(Transfers, RequestsAreRetriedAndReportTheReplyOrTheLastError) {
    std::atomic<int> calls = 0;
    LoopbackServer server([&](const Request& request, Response& response) {
        // The count goes up before the path is looked at, so every request is counted. The post
        // takes two calls, one refused and one answered, and the broken path uses up five.
        if (++calls == 1 || request.path == "/broken") response.status = 500;
        response.body = request.method + request.body + request.get_header_value("X-Tag");
    });
    auto& http = HttpManager::Instance();

    http.PostSend(server.Url(), Report("done"), Report("fail"), "-body", {{"X-Tag", "-tag"}});
    EXPECT_THAT(Finish(), ElementsAre("done POST-body-tag"));
    http.GetSend(server.Url("/broken"), Report("done"), Report("fail"));
    EXPECT_THAT(Finish(), ElementsAre(StartsWith("fail ")));
    EXPECT_EQ(calls, 2 + 5);
}

TEST_F(Transfers, AnAttemptThatGetsNoAnswerTimesOut) {
    std::atomic<bool> released = false;
    LoopbackServer server([&](const Request&, Response&) { released.wait(false); });
    HttpManager::Instance().GetSend(server.Url(), Report("done"), Report("fail"), {}, 1, 1);
    EXPECT_THAT(Finish(), ElementsAre(StartsWith("fail ")));
    // The handler still waits on this flag, so it must be set before the server goes out of scope.
    // The flag is declared first so that it outlives the server.
    released = true;
    released.notify_all();
}

TEST_F(Transfers, ADownloadCutOffHalfWayResumesWithARange) {
    std::vector<std::string> ranges;
    LoopbackServer server([&](const Request& request, Response& response) {
        ranges.push_back(request.get_header_value("Range"));
        response.set_content_provider(file.size(), "application/octet-stream", [&](size_t from, size_t, auto& sink) {
            // From the start only 120 of 300 bytes are sent before false breaks the reply off,
            // hence the progress of 0.4. A request from 120 gets the other 180.
            sink.write(file.data() + from, from == 0 ? 120 : file.size() - from);
            return from > 0;
        });
    });
    engine::WriteFile(path, "old");

    EXPECT_THAT(Download(server, 300), ElementsAre("fail tag"));
    EXPECT_EQ(engine::ReadFile(path), "old");
    EXPECT_FLOAT_EQ(progress, 0.4f);
    EXPECT_THAT(Download(server, 300), ElementsAre("done " + path));
    EXPECT_EQ(engine::ReadFile(path), file);

    // With all 300 bytes already in the temp file, the download finishes without asking the
    // server, so no third range is noted.
    engine::WriteFile(path + ".temp", file);
    EXPECT_THAT(Download(server, 300), ElementsAre("done " + path));
    EXPECT_THAT(ranges, ElementsAre("bytes=0-", "bytes=120-"));
}

TEST_F(Transfers, OnlyAWholeDownloadReplacesTheSavedFile) {
    struct Case {
        int status, announced;
        std::string leftOver;
        bool replaces;
    };
    // The server always sends 300 bytes. An announced 0 means that no length is compared, and a
    // leftover that is stale or longer than the file must not end up in the result. A 404 fails in
    // spite of its full body, and 299 and 301 fail for being one byte off.
    const Case cases[] = {{200, 0, "stale", true},
                          {200, 300, file + "longer", true},
                          {404, 0, "", false},
                          {200, 299, "", false},
                          {200, 301, "", false}};
    for (const Case& each : cases) {
        LoopbackServer server([&](const Request&, Response& response) {
            response.status = each.status;
            response.body = file;
        });
        engine::WriteFile(path, "old");
        engine::WriteFile(path + ".temp", each.leftOver);
        EXPECT_THAT(Download(server, each.announced), ElementsAre(each.replaces ? "done " + path : "fail tag"));
        EXPECT_EQ(engine::ReadFile(path), each.replaces ? file : "old") << each.announced;
    }
}

TEST_F(Transfers, AnUploadArrivesAsAForm) {
    httplib::MultipartFormDataMap form;
    LoopbackServer server([&](const Request& request, Response&) { form = request.files; });
    const auto upload = [&] {
        FileUploadManager::Instance().UploadFile(server.Url(), path, "log.bin", Report("done"), Report("fail"), "tag");
        return Finish();
    };
    EXPECT_THAT(upload(), ElementsAre());
    EXPECT_TRUE(support::TakeError("文件不存在！"));

    engine::WriteFile(path, file);
    ASSERT_THAT(upload(), ElementsAre("done tag"));
    // These are the 20 frames that Finish ran after the first upload, so changing its loop changes
    // this number.
    EXPECT_EQ(form.find("frameCount")->second.content, "20");
    EXPECT_EQ(form.find("fileUpload")->second.filename, "log.bin");
    EXPECT_EQ(form.find("fileUpload")->second.content, file);
}

}  // namespace
}  // namespace Loomkit
