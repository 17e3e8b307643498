#pragma once

#include <deque>

#include "engine/core/handler.hpp"
#include "engine/core/shared.hpp"
#include "engine/core/single.hpp"
#include "engine/io/http.hpp"
#include "engine/scene/routine.hpp"

namespace Loomkit {

enum class EUrlRequest { Get, Post };

/// Sends requests on the framework's routine host, tries each up to `times` times, and reports the reply or the last
/// error. Time-outs are seconds an attempt.
class HttpManager final : public engine::Object, public engine::Single<HttpManager> {
public:
    using CallBack = engine::Handler<const std::string&>;

    void PostSend(std::string url, CallBack complete, CallBack fail, std::string data = {},
                  engine::HttpFields handlers = {}, int timeout = 10, int times = 5);
    void GetSend(std::string url, CallBack complete, CallBack fail, engine::HttpFields handlers = {}, int timeout = 10,
                 int times = 5);

private:
    /// One request's slot, pooled between requests.
    struct HttpConnect {
        engine::HttpOptions request;
        int _times = 0;
        CallBack OnComplete, OnFail;
    };

    static engine::Routine Attempt(engine::Shared<HttpConnect> connect);

    void Send(std::string url, CallBack complete, CallBack fail, EUrlRequest method, std::string data,
              engine::HttpFields handlers, int timeout, int times);
    void OnCompleteHandler(const std::string& data, const engine::Shared<HttpConnect>& connect);
    void OnFailHandler(const std::string& data, const engine::Shared<HttpConnect>& connect);

    std::deque<engine::Shared<HttpConnect>> _queue;
};

}  // namespace Loomkit
