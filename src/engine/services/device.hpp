#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/core/single.hpp"

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };
enum class SystemLanguage { Other, Chinese, ChineseSimplified, ChineseTraditional, Thai, Korean, Japanese };

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// What the game runs on. A test sets these before the game starts.
class Device final : public Single<Device> {
public:
    RuntimePlatform platform = RuntimePlatform::Desktop;
    SystemLanguage language;
    std::string applicationId = "com.example.nightreap";

    Event<const std::string&> urlOpened;

    Device();

    bool IsPhone() const { return platform != RuntimePlatform::Desktop; }

    /// Opens a web page in the system's browser, when the game runs in a window. Other kinds of address are refused.
    void OpenUrl(const std::string& url) const;
};

}  // namespace engine
