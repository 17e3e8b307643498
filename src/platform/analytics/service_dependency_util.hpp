#pragma once

#include <functional>

namespace Loomkit::ServiceDependencyUtil {

/// Runs `initializeService` once the reporting SDK's dependencies are known to be there: at once when they already
/// are, else on the worker thread of the one check that is ever made. When that fails, it never runs.
void CheckAndFixDependenciesAsync(std::function<void()> initializeService);

}  // namespace Loomkit::ServiceDependencyUtil
