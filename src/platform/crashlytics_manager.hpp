#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

class ICrashlytics {
public:
    virtual ~ICrashlytics() = default;
    virtual void Init() = 0;
};

class BasicCrashlytics : public engine::Component, public ICrashlytics {};

class PureCrashlytics final : public BasicCrashlytics {
public:
    void Init() override {}
};

/// Brings the reporting SDK up, which then reports crashes by itself.
class AbroadCrashlytics final : public BasicCrashlytics {
public:
    void Init() override;
};

/// Starts crash reporting on a phone.
class CrashlyticsManager final : public Singleton<CrashlyticsManager> {
public:
    void Init();

private:
    Ref<BasicCrashlytics> _crashlytics;
};

}  // namespace Loomkit
