#pragma once

#include "engine/io/http.hpp"

namespace engine {

/// The work behind a request, and what it has come to so far.
class HttpRequest::Transfer {
public:
    virtual ~Transfer() = default;

    /// Does what can be done without waiting.
    virtual void Poll() = 0;
    /// Ends the transfer; a failure of `None` is success.
    virtual void Finish(HttpFailure kind, std::string reason) {
        isDone = true;
        failure = kind;
        error = std::move(reason);
        if (kind == HttpFailure::None) progress = 1;
    }

    bool isDone = false;
    HttpFailure failure = HttpFailure::None;
    std::string error;
    int status = 0;
    std::string reply;
    float progress = 0;
};

std::shared_ptr<HttpRequest::Transfer> StartNetworkTransfer(HttpOptions options);

}  // namespace engine
