/*
 * Runs HTTP exchanges on libcurl's multi interface, a step at each poll. The library hands bytes
 * to a static callback, which stores them in the reply or in a buffer for the streaming receiver.
 * An ending found on the way rests in `outcome_` until a poll hands over the last buffered bytes
 * and reports it. Started transfers are also listed weakly, so that `WaitForHttpRequests` can
 * drive them without keeping them alive. The transfers and their list take no lock, so requests
 * and waits belong on one thread.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/single.hpp"
#include "engine/io/http_transfer.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
// The longest sleep of one `Wait`. Transfers wait in turn, so a round over three quiet ones takes
// up to about 15 ms.
constexpr int kWaitSliceMilliseconds = 5;
constexpr float kLongestDeadlineSeconds = 24 * 3600;

// Puts the release function into the deleter's type, so the owning pointers below need not store
// or be given one.
template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

/// How a transfer ended; `None` is success.
struct Outcome {
    HttpFailure kind = HttpFailure::None;
    std::string text;
};

/// The library would guess a host from whatever it is given, and look that up.
bool NamesWebHost(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    const std::string_view rest = url.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#:") != 0;
}

/// One exchange on a connection of its own: on a reused one the library may silently send a post twice.
class NetworkTransfer final : public HttpRequest::Transfer {
public:
    explicit NetworkTransfer(HttpOptions options) : options_(std::move(options)) {
        // A static local runs the library's global start once, before the first handle is made.
        [[maybe_unused]] static const CURLcode kLibraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
        // A refusal leaves `isDone` false until the first poll, so a caller meets a bad address in
        // the same way as a network failure.
        outcome_ = Refusal();
        if (outcome_) return;
        SetLimits();
        SetRequest();
        curl_multi_add_handle(multi_.get(), easy_.get());
        Exchange();
    }
    ~NetworkTransfer() override { Disconnect(); }

    void Poll() override {
        Exchange();
        // Handed over outside the library's callback, so that the handler may throw or abort.
        const std::string chunk = std::exchange(unhanded_, {});
        // The buffer is already empty here, so a handler that throws is not given the same bytes
        // again. The last bytes arrive before the end is reported, and a false answer to them
        // turns even a complete exchange into `Stopped`.
        if (!chunk.empty() && !options_.receive(chunk)) {
            outcome_ = {HttpFailure::Stopped, "The transfer was stopped by its receiver"};
        }
        // A handler that aborted the request has already finished it, and that ending is kept.
        if (outcome_ && !isDone) Finish(outcome_->kind, outcome_->text);
    }

    void Finish(HttpFailure kind, std::string reason) override {
        Disconnect();
        // Must be set once the handles are gone: `Exchange` and `Wait` would use them if there
        // were no outcome.
        outcome_ = {kind, reason};
        Transfer::Finish(kind, std::move(reason));
    }

    /// Waits briefly on the network; false once there is nothing more to wait for.
    bool Wait() {
        if (!outcome_) curl_multi_poll(multi_.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
        // Neither calls the receiver nor sets `isDone`. Both are left to the next `Poll`, and
        // streamed bytes gather in `unhanded_` until then.
        Exchange();
        return !outcome_;
    }

private:
    // Makes the handles last, so a refused address or header leaves both null.
    std::optional<Outcome> Refusal() {
        if (!NamesWebHost(options_.url))
            return Outcome{HttpFailure::BadAddress, "The address names no http or https host"};
        for (const auto& [name, value] : options_.headers) {
            // A line break in a name or a value could start a header line of its own in the
            // request.
            if ((name + value).find_first_of("\r\n") != std::string::npos) {
                return Outcome{HttpFailure::BadAddress, "A header holds a line break"};
            }
        }
        multi_.reset(curl_multi_init());
        easy_.reset(curl_easy_init());
        if (!multi_ || !easy_) return Outcome{HttpFailure::Other, "The HTTP client could not start"};
        return std::nullopt;
    }

    // The library's call is variadic and converts nothing, so the value must have the very type
    // that the option takes: a long for most numbers, hence 1L, and `curl_off_t` for the LARGE
    // ones.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    // `Value` must be the type that the library writes for this item, long or `curl_off_t`, as it
    // writes through an untyped pointer.
    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An exchange that begins on https may not be redirected down to http; the way up is open.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(options_.url).starts_with("https") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT_MS, std::lround(Deadline() * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Aborting must not wait for a name look-up to return.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    /// There is always one, or a server that sends a byte now and then would hold the request for ever. A day at most
    /// keeps it within the library's range.
    float Deadline() const {
        // 0 gives 60 seconds, and 100000 is cut to 86400. A NaN fails the comparison and so takes
        // the default too.
        const float seconds = options_.timeoutSeconds;
        return seconds > 0 ? std::min(seconds, kLongestDeadlineSeconds) : kHttpDeadlineSeconds;
    }

    void SetRequest() {
        Set(CURLOPT_URL, options_.url.c_str());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // The library keeps this address, so the object must stay where it was made.
        Set(CURLOPT_WRITEDATA, this);

        const bool isPost = options_.method == HttpOptions::Method::Post;
        if (isPost && !options_.parts.empty()) {
            SetParts();
        } else if (isPost) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
            // The library does not copy the body but reads it from `options_` while sending. The
            // size is set apart because the body may hold zero bytes.
            Set(CURLOPT_POSTFIELDS, options_.body.data());
            const auto isType = [](const auto& header) { return EqualsIgnoringCase(header.first, "Content-Type"); };
            // Without this the library would announce a URL-encoded form. A type given by the
            // caller, in any letter case, takes precedence.
            if (std::ranges::none_of(options_.headers, isType)) AddHeader("Content-Type: application/octet-stream");
        }
        // A name with nothing after its colon removes that header. Otherwise the library may
        // announce a larger post and wait for the server's consent before sending the body.
        if (!options_.expectContinue) AddHeader("Expect:");
        // An empty value needs the library's semicolon form, since "X-Tag:" would remove the
        // header: "X-Tag;" sends it empty.
        for (const auto& [name, value] : options_.headers) AddHeader(value.empty() ? name + ";" : name + ": " + value);
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void SetParts() {
        form_.reset(curl_mime_init(easy_.get()));
        for (const HttpPart& part : options_.parts) {
            curl_mimepart* added = curl_mime_addpart(form_.get());
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.bytes.data(), part.bytes.size());
            if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
        }
        Set(CURLOPT_MIMEPOST, form_.get());
    }

    // Appending to an empty list makes its head, so the pointer is given up for the call and the
    // returned one is kept.
    void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        // The unnamed item size is always 1, so `count` is in bytes. Returning less than it makes
        // the library end the transfer.
        return static_cast<NetworkTransfer*>(transfer)->Keep({bytes, count}) ? count : 0;
    }

    bool Keep(std::string_view chunk) {
        // An error page must not reach the receiver as content. With a receiver set, the body of a
        // 200 goes to it, while that of a 404 is collected in `reply` under the size limit.
        if (options_.receive && Info<long>(CURLINFO_RESPONSE_CODE) < kFirstErrorStatus) {
            unhanded_ += chunk;
        } else if (reply.size() + chunk.size() <= options_.maxReplyBytes) {
            reply += chunk;
        } else {
            outcome_ = {HttpFailure::TooLarge, "The reply is too large"};
        }
        return !outcome_;
    }

    void Exchange() {
        if (outcome_) return;
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        const auto received = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        // The total is -1 when the server announces none, and progress then stays as it is. 512
        // bytes of 2048 give 0.25.
        if (const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); total > 0) {
            progress = static_cast<float>(received) / static_cast<float>(total);
        }
        // `Keep` may have refused a chunk during the call above. Its reason must stand, or the
        // library's general write error would replace it.
        if (outcome_) return;

        // The multi handle drives this one exchange, so a message here can only be its end.
        if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) {
            outcome_ = Verdict(end->data.result);
        } else if (HasStalled(received + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<long>(CURLINFO_HEADER_SIZE))) {
            outcome_ = {HttpFailure::Stalled, "The connection has stalled"};
        }
    }

    Outcome Verdict(CURLcode result) const {
        // Checked before the status: a transfer that broke off is told as broken even when its
        // status was 404.
        if (result != CURLE_OK) return {KindOf(result), curl_easy_strerror(result)};
        if (status >= kFirstErrorStatus) return {HttpFailure::ErrorStatus, fmt::format("HTTP status {}", status)};
        return {};
    }

    static HttpFailure KindOf(CURLcode result) {
        switch (result) {
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_RESOLVE_PROXY:
            case CURLE_COULDNT_CONNECT: return HttpFailure::Unreachable;
            case CURLE_OPERATION_TIMEDOUT: return HttpFailure::TimedOut;
            case CURLE_GOT_NOTHING:
            case CURLE_PARTIAL_FILE:
            case CURLE_RECV_ERROR:
            case CURLE_SEND_ERROR: return HttpFailure::Closed;
            default: return HttpFailure::Other;
        }
    }

    bool HasStalled(curl_off_t bytesMoved) {
        // Any difference counts as movement, even a fall, as when counts start again. The time is
        // reset before it is compared, so a long gap between polls is no stall if bytes came
        // meanwhile. Connecting and waiting for an answer do count: with a limit of 30, a server
        // silent for 31 seconds has stalled.
        if (std::exchange(bytesMoved_, bytesMoved) != bytesMoved) lastMove_ = Clock::now();
        return Clock::now() - lastMove_ > Seconds(options_.stallSeconds);
    }

    void Disconnect() {
        // The easy handle must leave the multi handle before either is freed. A second call, from
        // the destructor after `Finish`, finds both null.
        if (multi_ && easy_) curl_multi_remove_handle(multi_.get(), easy_.get());
        easy_.reset();
        multi_.reset();
    }

    // The library reads the body, the header list and the form in place, so these members must
    // outlast the handles. They are declared first and therefore destroyed last.
    HttpOptions options_;
    std::unique_ptr<curl_slist, ReleaseWith<curl_slist_free_all>> headers_;
    std::unique_ptr<curl_mime, ReleaseWith<curl_mime_free>> form_;
    std::unique_ptr<CURLM, ReleaseWith<curl_multi_cleanup>> multi_;
    std::unique_ptr<CURL, ReleaseWith<curl_easy_cleanup>> easy_;
    /// Set once the network has had its say, and reported by the next poll.
    std::optional<Outcome> outcome_;
    // Stays empty unless a receiver is set, which is why `Poll` may call `receive` whenever there
    // are bytes here.
    std::string unhanded_;
    curl_off_t bytesMoved_ = 0;
    Clock::time_point lastMove_ = Clock::now();
};

struct Traffic : Single<Traffic> {
    // Weak, so that destroying a request still drops its connection.
    std::vector<std::weak_ptr<NetworkTransfer>> transfers;
};

}  // namespace

std::shared_ptr<HttpRequest::Transfer> StartNetworkTransfer(HttpOptions options) {
    auto transfer = std::make_shared<NetworkTransfer>(std::move(options));
    auto& transfers = Traffic::Instance().transfers;
    // Sweeps out destroyed transfers, or the list would grow with every request made.
    std::erase_if(transfers, [](const auto& earlier) { return earlier.expired(); });
    transfers.push_back(transfer);
    return transfer;
}

bool WaitForHttpRequests(float seconds) {
    const Clock::time_point start = Clock::now();
    // One round runs even for 0 seconds. A transfer whose outcome is known no longer counts as
    // waiting, though its `isDone` is set only by its next poll.
    do {
        bool isWaiting = false;
        for (const auto& weak : Traffic::Instance().transfers) {
            // Not a short-circuiting "or", which would stop moving the later transfers once one is
            // waiting.
            if (const auto transfer = weak.lock()) isWaiting |= transfer->Wait();
        }
        if (!isWaiting) return true;
    } while (Clock::now() - start < Seconds(seconds));
    return false;
}

}  // namespace engine
