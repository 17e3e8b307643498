#include "framework/http/http_manager.hpp"

#include "framework/runtime/frame_refresh_manager.hpp"

namespace Loomkit {

void HttpManager::PostSend(std::string url, CallBack complete, CallBack fail, std::string data,
                           engine::HttpFields handlers, int timeout, int times) {
    Send(std::move(url), complete, fail, EUrlRequest::Post, std::move(data), std::move(handlers), timeout, times);
}

void HttpManager::GetSend(std::string url, CallBack complete, CallBack fail, engine::HttpFields handlers, int timeout,
                          int times) {
    Send(std::move(url), complete, fail, EUrlRequest::Get, {}, std::move(handlers), timeout, times);
}

void HttpManager::Send(std::string url, CallBack complete, CallBack fail, EUrlRequest method, std::string data,
                       engine::HttpFields handlers, int timeout, int times) {
    if (_queue.empty()) _queue.push_back(engine::Make<HttpConnect>());
    const engine::Shared<HttpConnect> connect = _queue.front();
    _queue.pop_front();

    using Method = engine::HttpOptions::Method;
    connect->request = {.url = std::move(url),
                        .method = method == EUrlRequest::Post ? Method::Post : Method::Get,
                        .headers = std::move(handlers),
                        .body = std::move(data),
                        .timeoutSeconds = static_cast<float>(timeout)};
    connect->_times = times;
    connect->OnComplete = complete;
    connect->OnFail = fail;
    FrameRefreshManager::Instance().StartRoutine(Attempt(connect));
}

engine::Routine HttpManager::Attempt(engine::Shared<HttpConnect> connect) {
    std::string error;
    do {
        engine::HttpRequest request(connect->request);
        do {
            co_await engine::Wait::Frame();
        } while (!request.IsDone());

        error = request.error();
        if (error.empty()) co_return Instance().OnCompleteHandler(request.reply(), connect);
    } while (--connect->_times > 0);
    Instance().OnFailHandler(error, connect);
}

void HttpManager::OnCompleteHandler(const std::string& data, const engine::Shared<HttpConnect>& connect) {
    connect->OnComplete(data);
    _queue.push_back(connect);
}

void HttpManager::OnFailHandler(const std::string& data, const engine::Shared<HttpConnect>& connect) {
    connect->OnFail(data);
    _queue.push_back(connect);
}

}  // namespace Loomkit
