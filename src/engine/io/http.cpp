/*
 * Wraps a shared transfer in a movable request handle, whose accessors read the result straight
 * from that transfer. A network exchange comes from `StartNetworkTransfer`, while a packaged file
 * is read whole within one poll. Both end through `Finish`, which sets `isDone`, so one polling
 * loop serves either. A request that was moved from holds no transfer, and may only be assigned to
 * or destroyed.
 */
#include "engine/io/http.hpp"

#include "engine/core/error.hpp"
#include "engine/io/files.hpp"
#include "engine/io/http_transfer.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

class PackagedFileTransfer final : public HttpRequest::Transfer {
public:
    explicit PackagedFileTransfer(std::string path) : path_(std::move(path)) {}

    void Poll() override {
        try {
            reply = ReadFile(path_);
            Finish(HttpFailure::None, {});
        } catch (const Error& failure) {
            // The failure is kept for `error()`, so that a poller meets it there and not as an
            // exception out of `IsDone`.
            Finish(HttpFailure::Other, failure.what());
        }
    }

private:
    std::string path_;
};

}  // namespace

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool isLetterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (isLetterOrDigit || Contains("-._~", {&c, 1})) {
            encoded += c;
        } else {
            // Bytes are escaped one by one, so a character of two UTF-8 bytes gives two escapes:
            // "é" becomes %C3%A9. A space becomes %20, not a plus sign.
            encoded += '%' + ToHex({&c, 1}, HexCase::Upper);
        }
    }
    return encoded;
}

HttpRequest::HttpRequest(HttpOptions options) : transfer_(StartNetworkTransfer(std::move(options))) {}
HttpRequest::HttpRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest(HttpOptions{.url = std::move(url)}); }

HttpOptions FormPost(std::string url, const HttpFields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    return {.url = std::move(url),
            .method = HttpOptions::Method::Post,
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = Join(pairs, "&")};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    return HttpRequest(FormPost(std::move(url), fields));
}

HttpRequest HttpRequest::ReadPackagedFile(std::string path) {
    return HttpRequest(std::make_shared<PackagedFileTransfer>(std::move(path)));
}

bool HttpRequest::IsDone() {
    // A streaming handler may destroy this request.
    const std::shared_ptr<Transfer> transfer = transfer_;
    if (!transfer->isDone) transfer->Poll();
    // Read through the local pointer, since `transfer_` may be gone after the poll.
    return transfer->isDone;
}

void HttpRequest::Abort() {
    // The first ending stands: aborting after a success leaves the error empty and the reply as it
    // was.
    if (!transfer_->isDone) transfer_->Finish(HttpFailure::Stopped, "Request aborted");
}

const std::string& HttpRequest::error() const { return transfer_->error; }
HttpFailure HttpRequest::failure() const { return transfer_->failure; }
int HttpRequest::status() const { return transfer_->status; }
const std::string& HttpRequest::reply() const { return transfer_->reply; }
float HttpRequest::progress() const { return transfer_->progress; }

}  // namespace engine
