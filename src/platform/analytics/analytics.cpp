/*
 * Marks analytics as ready once the dependency check passes, through a shared flag that the
 * callback keeps alive.
 */
#include "platform/analytics/analytics.hpp"

#include "platform/analytics/service_dependency_util.hpp"

namespace Loomkit {

void AbroadAnalytics::Init() {
    ServiceDependencyUtil::CheckAndFixDependenciesAsync([initialized = _initialized] { *initialized = true; });
}

}  // namespace Loomkit
