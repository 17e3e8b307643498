#pragma once

#include "framework/runtime/notice.hpp"

namespace Loomkit {

enum class LanguageEnum { English, Simplified, Traditional, Thai, Korean, Japanese };

/// The framework's own texts, in the stored language or at first in the device's.
class LanguageManager final : public Singleton<LanguageManager> {
public:
    static constexpr std::string_view LanguageKey = "loom_language";

    /// Runs when the language has been set.
    using Handler = Notice<LanguageManager>;

    LanguageManager() { Reset(); }

    /// A key without a row is logged and gives the empty text.
    std::string GetValueByKey(int key) const;

    Loomkit::LanguageEnum LanguageEnum() const { return _eLanguage; }
    void SetLanguageEnum(Loomkit::LanguageEnum language);

private:
    void Reset();
    void Save() const;

    Loomkit::LanguageEnum _eLanguage = LanguageEnum::Simplified;
};

}  // namespace Loomkit
