#include "engine/io/http.hpp"

#include <gmock/gmock.h>

#include <latch>

#include "support/dripping_server.hpp"
#include "support/loopback_server.hpp"

namespace engine {
namespace {

HttpRequest Finished(HttpRequest request) {
    while (!request.IsDone()) WaitForHttpRequests(1);
    return request;
}

TEST(Http, AFormArrivesEncodedAndInOrder) {
    const support::LoopbackServer echo([](const auto& request, auto& reply) { reply.body = request.body; });
    const HttpRequest post = Finished(HttpRequest::PostForm(echo.Url(), {{"z", "a&b=c"}, {"a", "枪"}}));
    EXPECT_EQ(post.error(), "");
    EXPECT_THAT(post.reply(), testing::StrCaseEq("z=a%26b%3Dc&a=%E6%9E%AA"));
}

TEST(Http, EveryKindOfFailureEndsAsAnError) {
    const std::string refusing = support::LoopbackServer([](const auto&, auto&) {}).Url();
    std::latch released(1);
    const support::LoopbackServer server([&](const httplib::Request& request, httplib::Response& reply) {
        if (request.path == "/status") reply.status = 503;
        if (request.path == "/huge") reply.body.assign(2000, 'x');
        if (request.path == "/stall") released.wait();
        if (request.path == "/drop") {
            reply.set_content_provider(100, "text/plain",
                                       [](size_t, size_t, auto& sink) { return !sink.write("x", 1); });
        }
    });

    // Its bytes come too often to stall, and would end the reply only after ten seconds.
    const support::DrippingServer dripping(std::chrono::milliseconds(100), 100);

    for (const std::string& url : {server.Url("/status"), server.Url("/huge"), server.Url("/stall"),
                                   server.Url("/drop"), dripping.Url(), refusing, std::string("file:///etc/passwd")}) {
        const auto start = std::chrono::steady_clock::now();
        const HttpRequest request =
            Finished(HttpRequest({.url = url, .timeoutSeconds = 1, .stallSeconds = 0.3f, .maxReplyBytes = 1000}));
        EXPECT_NE(request.error(), "") << url;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << url;
    }
    released.count_down();

    for (const char* url : {"", "?module=account"}) {
        HttpRequest request = HttpRequest::Get(url);
        EXPECT_TRUE(request.IsDone() && !request.error().empty()) << url;
    }
}

}  // namespace
}  // namespace engine
