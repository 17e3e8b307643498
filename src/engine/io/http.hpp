#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// How long an exchange may take when its caller names no time of its own: long enough for any honest reply.
inline constexpr float kHttpDeadlineSeconds = 60;

/// Why a request failed, for whoever tells of it.
enum class HttpFailure {
    None,
    BadAddress,   // the address names no http or https host, or a header holds a line break
    Unreachable,  // no server takes the connection, or the host is not known
    Stalled,      // no byte moved for `stallSeconds`
    TimedOut,     // the exchange outlasted its deadline
    Closed,       // the server closed the connection before its reply was whole
    ErrorStatus,  // a status of 400 or more; `status()` tells which
    TooLarge,     // the reply outgrew `maxReplyBytes`
    Stopped,      // by its receiver, or aborted
    Other,        // what the system's own text tells
};

/// Names and values that are sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes a value for a query or a form.
std::string UrlEncode(std::string_view text);

/// One part of a multipart form; with a file name it is sent as a file.
struct HttpPart {
    std::string name;
    std::string bytes;
    std::string fileName;
};

/// What to send, and the limits to keep.
struct HttpOptions {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// A byte range is asked for here too: {"Range", "bytes=120-"}.
    HttpFields headers;
    /// A post sends `parts` when there are any, else `body`.
    std::string body;
    std::vector<HttpPart> parts;
    bool expectContinue = false;
    /// For the whole exchange, however steadily its bytes come; 0 or less takes the default.
    float timeoutSeconds = kHttpDeadlineSeconds;
    /// For a connection on which no byte moves.
    float stallSeconds = 30;
    /// For a reply that is collected in memory.
    size_t maxReplyBytes = 16 << 20;
    /// Takes the reply piece by piece from inside `IsDone`, instead of `reply()`; false stops the transfer with an
    /// error. The body of an error status never comes here.
    std::function<bool(std::string_view chunk)> receive;
};

/// The options of a URL-encoded form post, for a caller that sets limits of its own.
HttpOptions FormPost(std::string url, const HttpFields& fields);

/// A request in flight. It starts when made, never blocks, and is aborted when destroyed. Poll it once a frame:
///
///     auto request = HttpRequest::PostForm(url, fields);
///     while (!request.IsDone()) co_await Wait::Frame();
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    /// Reads a packaged file through the same polled interface, the only way that some phones offer.
    static HttpRequest ReadPackagedFile(std::string path);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Moves the transfer on, and tells whether it has ended, well or badly.
    bool IsDone();
    /// Ends the request with an error, unless it has already ended.
    void Abort();

    /// Empty unless the request has failed. A status of 400 or more is a failure.
    const std::string& error() const;
    /// `None` unless the request has failed.
    HttpFailure failure() const;
    /// 0 until the server has answered.
    int status() const;
    const std::string& reply() const;
    /// 0 to 1; stays 0 until the end when the reply's size is not announced.
    float progress() const;

    class Transfer;

private:
    explicit HttpRequest(std::shared_ptr<Transfer> transfer);

    std::shared_ptr<Transfer> transfer_;
};

/// Blocks until no request is waiting on the network, or for that many real seconds. It lets a simulated clock stand
/// still for a reply. Returns whether all have ended.
bool WaitForHttpRequests(float seconds);

}  // namespace engine
