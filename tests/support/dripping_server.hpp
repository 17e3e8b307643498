#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "support/loopback_server.hpp"

namespace support {

/// A loopback server that keeps every request alive: it answers at once, then sends one blank every `interval`, and
/// ends the reply as "{}" only after `blanks` of them. It notes when each request came.
class DrippingServer {
public:
    using Clock = std::chrono::steady_clock;

    /// A request as it came in.
    struct Arrival {
        int cmd = 0;
        Clock::time_point at;
    };

    DrippingServer(Clock::duration interval, int blanks) : interval_(interval), blanks_(blanks) {}

    /// Lets the replies that are still dripping end at once, so that the server can stop.
    ~DrippingServer() {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        wake_.notify_all();
    }

    std::string Url(const std::string& path = "/") const { return server_.Url(path); }

    std::vector<Arrival> Arrivals() const {
        const std::lock_guard lock(mutex_);
        return arrivals_;
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard lock(mutex_);
            arrivals_.push_back({std::atoi(request.get_param_value("cmd").c_str()), Clock::now()});
        }
        response.set_chunked_content_provider(
            "application/json", [this, sent = 0](size_t, httplib::DataSink& sink) mutable {
                std::unique_lock lock(mutex_);
                if (sent > 0 && wake_.wait_for(lock, interval_, [this] { return ending_; })) return false;
                if (++sent <= blanks_) return sink.write(" ", 1);
                sink.write("{}", 2);
                sink.done();
                return true;
            });
    }

    const Clock::duration interval_;
    const int blanks_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool ending_ = false;
    std::vector<Arrival> arrivals_;
    LoopbackServer server_{[this](const auto& request, auto& response) { Answer(request, response); }};
};

}  // namespace support
