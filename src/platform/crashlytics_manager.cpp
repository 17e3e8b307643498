#include "platform/crashlytics_manager.hpp"

#include "engine/services/device.hpp"
#include "engine/services/sdks.hpp"
#include "platform/analytics/service_dependency_util.hpp"
#include "platform/service_node.hpp"

namespace Loomkit {

void AbroadCrashlytics::Init() {
    // The SDK outlives its own worker thread, on which this may run.
    engine::ReportingSdk& sdk = *engine::Sdks::Instance().reporting;
    ServiceDependencyUtil::CheckAndFixDependenciesAsync([&sdk] { sdk.StartDefaultApp(); });
}

void CrashlyticsManager::Init() {
    if (engine::Device::Instance().IsPhone())
        _crashlytics = AddServiceNode<AbroadCrashlytics>("CrashlyticsInitializer");
    if (_crashlytics) _crashlytics->Init();
}

}  // namespace Loomkit
