/*
 * Sends requests to small servers started inside the test and checks the reply, the kind of
 * failure and the time each one takes. Finished pumps WaitForHttpRequests until a request reports
 * itself done, and only then are its results read. Bad addresses and aborts are checked without
 * pumping, because they must settle at once.
 */
#include "engine/io/http.hpp"

#include <gmock/gmock.h>

#include <latch>

#include "support/closing_server.hpp"
#include "support/dripping_server.hpp"
#include "support/loopback_server.hpp"

namespace engine {
namespace {

// Takes the request by value and hands it back finished. The loop has no limit of its own, so a
// request that never ends hangs the test.
HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) WaitForHttpRequests(1);
    return request;
}

TEST(Http, AFormArrivesEncodedAndInOrder) {
    const support::LoopbackServer echo([](const auto& request, auto& reply) { reply.body = request.body; });
    const HttpRequest post = Finished(HttpRequest::PostForm(echo.Url(), {{"z", "a&b=c"}, {"a", "枪"}}));
    EXPECT_EQ(post.error(), "");
    // The & and = inside the first value are escaped so that they cannot split the form, and z
    // staying before a shows that fields are not sorted. Case is ignored because hex digits in
    // escapes may be written either way.
    EXPECT_THAT(post.reply(), testing::StrCaseEq("z=a%26b%3Dc&a=%E6%9E%AA"));
}

TEST(Http, EveryKindOfFailureEndsAsAnErrorOfItsKind) {
    // The server is a temporary that dies at the end of this statement, which leaves an address
    // with nobody listening.
    const std::string refusing = support::LoopbackServer([](const auto&, auto&) {}).Url();
    // Declared before the server so that it outlives the handler waiting on it.
    std::latch released(1);
    const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/status") reply.status = 503;
        if (request.path == "/huge") reply.body.assign(2000, 'x');
        if (request.path == "/stall") released.wait();
        if (request.path == "/drop") {
            // Promises 100 bytes, writes one and returns false, which makes httplib break off the
            // reply halfway.
            reply.set_content_provider(100, "text/plain",
                                       [](size_t, size_t, auto& sink) { return !sink.write("x", 1); });
        }
    });
    const support::ClosingServer closing;
    // Its bytes come too often to stall, and would end the reply only after ten seconds.
    const support::DrippingServer dripping(std::chrono::milliseconds(100), 100);

    const std::pair<std::string, HttpFailure> cases[] = {
        {server.Url("/status"), HttpFailure::ErrorStatus},
        {server.Url("/huge"), HttpFailure::TooLarge},
        {server.Url("/stall"), HttpFailure::Stalled},
        {server.Url("/drop"), HttpFailure::Closed},
        {closing.Url(), HttpFailure::Closed},
        {dripping.Url(), HttpFailure::TimedOut},
        {refusing, HttpFailure::Unreachable},
        {"file:///etc/passwd", HttpFailure::BadAddress},
    };
    for (const auto& [url, kind] : cases) {
        const auto start = std::chrono::steady_clock::now();
        // The stall limit of 0.3 s lies above the 0.1 s between drips and below the 1 s deadline,
        // so /stall meets the first and dripping the second. The cap of 1000 bytes is half of what
        // /huge sends.
        const HttpRequest request =
            Finished(HttpRequest({.url = url, .timeoutSeconds = 1, .stallSeconds = 0.3f, .maxReplyBytes = 1000}));
        EXPECT_EQ(request.failure(), kind) << url << ": " << request.error();
        EXPECT_NE(request.error(), "") << url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << url;
    }
    // The /stall handler is still blocked although its request has failed, and this lets it
    // return.
    released.count_down();

    for (const char* url : {"", "?module=account"}) {
        HttpRequest request = HttpRequest::Get(url);
        EXPECT_TRUE(request.IsDone() && request.failure() == HttpFailure::BadAddress) << url;
    }
    HttpRequest aborted = HttpRequest::Get(server.Url());
    aborted.Abort();
    EXPECT_EQ(aborted.failure(), HttpFailure::Stopped);
    EXPECT_EQ(Finished(HttpRequest::Get(server.Url())).failure(), HttpFailure::None);
}

// The default deadline is a minute, so this waits for one.
TEST(LongHttp, ADeadlineOfZeroOrLessTakesTheDefault) {
    // 400 drips at 200 ms would last 80 seconds, longer than the 70 the loop waits, so the reply
    // cannot end by itself first.
    const support::DrippingServer dripping(std::chrono::milliseconds(200), 400);
    std::vector<HttpRequest> requests;
    for (const float seconds : {0.0f, -1.0f})
        requests.emplace_back(HttpOptions{.url = dripping.Url(), .timeoutSeconds = seconds});
    const auto start = std::chrono::steady_clock::now();
    const auto allDone = [&] { return std::ranges::all_of(requests, [](HttpRequest& each) { return each.IsDone(); }); };
    while (!allDone() && std::chrono::steady_clock::now() - start < std::chrono::seconds(70)) WaitForHttpRequests(1);
    for (HttpRequest& request : requests) {
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(request.failure(), HttpFailure::TimedOut);
    }
    // The clock starts after the requests do, so slightly less than a full minute may be measured.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(59));
}

}  // namespace
}  // namespace engine
