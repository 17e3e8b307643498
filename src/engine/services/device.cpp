/*
 * Works out the user's language from the environment when `Device` is constructed, and opens web
 * pages through SDL.
 */
#include "engine/services/device.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/display/display.hpp"
#include "engine/text/text.hpp"

namespace engine {
namespace {

std::string_view UserLocale() {
    // This is the order of precedence in POSIX. A variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view place = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view language = place.substr(0, place.find('_'));
    // Places are tested before the bare language: "zh_TW.UTF-8" gives the place "zh_TW" and the
    // language "zh", so the general test would hide the specific ones if it came first.
    if (place == "zh_TW" || place == "zh_HK" || place == "zh_MO") return SystemLanguage::ChineseTraditional;
    if (place == "zh_CN" || place == "zh_SG") return SystemLanguage::ChineseSimplified;
    if (language == "zh") return SystemLanguage::Chinese;
    if (language == "th") return SystemLanguage::Thai;
    if (language == "ko") return SystemLanguage::Korean;
    return language == "ja" ? SystemLanguage::Japanese : SystemLanguage::Other;
}

Device::Device() : language(LanguageOfLocale(UserLocale())) {}

void Device::OpenUrl(const std::string& url) const {
    // The comparison is case-sensitive, and a refused address returns before `urlOpened` is
    // raised.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return LogError("Not a web page: {}", Quoted(url));
    urlOpened(url);
    // Listeners have heard of the address by now, whatever the backend, even when no browser
    // opens.
    if (Display::Instance().CurrentBackend() == Backend::Window && SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Cannot open {}: {}", Quoted(url), SDL_GetError());
    }
}

}  // namespace engine
