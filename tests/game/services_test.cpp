/*
 * Covers services that work beside the scene: notifications, packed ids, downloads, the error log
 * and stream reading. The download test talks to a local HTTP server and moves the work along by
 * hand, waiting for requests and then running frames. Files it stores, and the log, are read back
 * through ExtendFilePath to see what really reached the disk.
 */
#include <sstream>

#include "engine/io/files.hpp"
#include "engine/scene/loop.hpp"
#include "game/base/debug_print.hpp"
#include "game/base/runtime/frame_refresh_manager.hpp"
#include "game/base/scene/object_guid.hpp"
#include "game/base/services/down_load_manager.hpp"
#include "game/base/services/extend_file_path.hpp"
#include "game/base/services/helper.hpp"
#include "game/base/services/log_manager.hpp"
#include "game/base/services/notification_center.hpp"
#include "support/engine_test.hpp"
#include "support/loopback_server.hpp"

namespace nightreap {
namespace {

// Adds up the numbers it is sent. With 1, 10 and 100 as data, the sum tells exactly which
// notifications arrived. The data must hold an int, as any_cast throws on another type.
struct Ear : engine::Component, NotificationReceiver {
    int heard = 0;

    Ear() { Answer("OnScore", {this, &Ear::OnScore}); }
    void OnScore(const Notification& notification) { heard += std::any_cast<int>(notification.data); }
};

TEST(NotificationCenter, ReachesLivingObserversOnceAndOnlyTheSendersOwnWhenThereIsOne) {
    auto& center = NotificationCenter::Instance();
    Ear &first = Node::Create().Add<Ear>(), &second = Node::Create().Add<Ear>(), &dying = Node::Create().Add<Ear>();
    // The dying observer is put first and one observer is added twice, so the posts must get past
    // a dead entry and still reach each living one once.
    for (Ear* ear : {&dying, &first, &first, &second}) center.AddObserver(ear, "OnScore");
    dying.Host().Destroy();
    // Lets the destruction take effect before anything is posted.
    engine::Loop::RunFrame(0);

    center.PostNotification({}, "OnScore", 1);
    // With a sender given, only that sender's own component hears it, although the first one
    // observes the same name.
    center.PostNotification(second, "OnScore", 10);
    // One removal is enough despite the double adding. The first ends at 1 and the second at 1 +
    // 10 + 100 = 111.
    center.RemoveObserver(first, "OnScore");
    center.PostNotification({}, "OnScore", 100);
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 111);
}

TEST(ObjectGuid, NegativePartsStayInTheirOwnBits) {
    // The sign bits of a negative part must not spill into its neighbours: -2 comes back whole,
    // and 3 and -1 print unchanged.
    const QelGameBaseScene::Common::ObjectGuid guid(3, -1, -2);
    EXPECT_EQ(guid.SubId(), -2);
    EXPECT_EQ(guid.ToString(), "{ 3, -1 }");
}

TEST(DownLoadManager, StoresFilesInTurnAndEndsTheListAtTheFirstThatItCannotFetchOrStore) {
    FrameRefreshManager::Instance().MainMonoScript = Node::Create().Add<engine::Component>();
    // The body repeats the request path, so a stored file shows which request filled it.
    support::LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/absent" ? 404 : 200;
        response.body = request.path;
    });
    std::string told;
    // The failure handler given here with an empty list stays in force: load passes none, yet its
    // failures are still told.
    DownLoadManager::Instance().LoadResource({}, {}, {}, [&] { told += "failed "; });
    const auto load = [&](const std::string& name, const std::string& path) {
        // Both entries use the same path, and "last" is fetched second. It still holds "/good" at
        // the end, so no failed list got as far as its second file.
        DownLoadManager::Instance().LoadResource({{name, server.Url(path)}, {"last", server.Url(path)}}, {},
                                                 [&] { told += "done "; }, {});
        for (int frame = 0; frame < 10; ++frame) {
            engine::WaitForHttpRequests(10);
            engine::Loop::RunFrame(0.02f);
        }
    };
    load("first", "/good");
    load("first", "/absent");
    // "first" is already a file by now, so no folder of that name can be made for this one.
    load("first/below a file", "/unwritable");
    // The server answers this request well; the name is what fails, because it leads out of the
    // download folder.
    load("../outside", "/escaping");

    EXPECT_EQ(told, "done failed failed failed ");
    EXPECT_EQ(engine::ReadFile(ExtendFilePath::GetFilePath("first")), "/good");
    EXPECT_EQ(engine::ReadFile(ExtendFilePath::GetFilePath("last")), "/good");
    EXPECT_EQ(support::TakeErrors().size(), 6u);
}

TEST(GameLogManager, KeepsOnlyErrors) {
    // Logging is switched off, yet the error still reaches the file, while the warning leaves no
    // trace there.
    LogManager::Instance().Start(false, true);
    DebugPrint::LogWarning("mind");
    DebugPrint::LogError("broken");

    EXPECT_TRUE(support::TakeError("broken"));
    EXPECT_FALSE(DebugPrint::Instance().EnableLog);
    EXPECT_EQ(engine::ReadFile(ExtendFilePath::GetFilePath("OutLog.txt")), "broken\n\n");
}

TEST(Helper, ReadsStreams) {
    auto stream = Helper::StringToStream("\x01\x02\x03\xff tail");
    // The lowest byte comes first, so 01 02 03 ff reads as 0xff030201, a negative int.
    EXPECT_EQ(Helper::StreamToInt(stream.get()), static_cast<int>(0xff030201));
    // Four bytes have been read already, but the text comes back from its beginning.
    EXPECT_EQ(Helper::StreamToString(std::move(stream)), "\x01\x02\x03\xff tail");
    // A stream without a buffer gives an empty text.
    EXPECT_EQ(Helper::StreamToString(std::make_unique<std::istream>(nullptr)), "");
}

}  // namespace
}  // namespace nightreap
