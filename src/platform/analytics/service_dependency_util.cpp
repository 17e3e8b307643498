/*
 * Lets several services wait on one dependency check. The first caller starts it and others join a
 * queue; success sets `_initialized` and runs the queue, after which new callers run at once on
 * their own thread. The mutex guards both flags and the queue.
 */
#include "platform/analytics/service_dependency_util.hpp"

#include <mutex>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/services/sdks.hpp"
#include "framework/singleton.hpp"

namespace Loomkit::ServiceDependencyUtil {
namespace {

/// Shared with the worker thread, which may outlast the single instances.
struct Check {
    std::mutex mutex;
    bool _initialized = false;
    bool isRuning = false;
    std::vector<std::function<void()>> _initializeService;
};

struct TheCheck final : Singleton<TheCheck> {
    Shared<Check> check = Make<Check>();
};

void Complete(Check& check, std::string_view status) {
    if (status != engine::ReportingSdk::kAvailable) {
        return engine::LogError("Could not resolve all dependencies of the reporting SDK: {}", status);
    }
    std::unique_lock lock(check.mutex);
    check._initialized = true;
    const std::vector<std::function<void()>> queued = check._initializeService;
    // Released before the callbacks run, since one that calls `CheckAndFixDependenciesAsync` again
    // would lock the same mutex.
    lock.unlock();
    for (const auto& initializeService : queued) {
        if (initializeService) initializeService();
    }
}

}  // namespace

void CheckAndFixDependenciesAsync(std::function<void()> initializeService) {
    const Shared<Check> check = TheCheck::Instance().check;
    std::unique_lock lock(check->mutex);
    if (check->_initialized) {
        lock.unlock();
        if (initializeService) initializeService();
        return;
    }
    check->_initializeService.push_back(std::move(initializeService));
    // If A and B call before the result, A finds false and starts the check, while B finds true
    // and is only queued.
    if (std::exchange(check->isRuning, true)) return;
    lock.unlock();
    engine::Sdks::Instance().reporting->CheckAndFixDependencies(
        [check](std::string_view status) { Complete(*check, status); });
}

}  // namespace Loomkit::ServiceDependencyUtil
