#include "engine/io/http.hpp"

#include <gmock/gmock.h>

#include <latch>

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

    for (const std::string& url : {server.Url("/status"), server.Url("/huge"), server.Url("/stall"),
                                   server.Url("/drop"), refusing, std::string("file:///etc/passwd")}) {
        EXPECT_NE(Finished(HttpRequest({.url = url, .stallSeconds = 0.3f, .maxReplyBytes = 1000})).error(), "") << url;
    }
    released.count_down();

    for (const char* url : {"", "?module=account"}) {
        HttpRequest request = HttpRequest::Get(url);
        EXPECT_TRUE(request.IsDone() && !request.error().empty()) << url;
    }
}

}  // namespace
}  // namespace engine
