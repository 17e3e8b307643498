/*
 * Chooses a language and looks up texts in it. Construction runs `Reset`, which reads the stored
 * language or else takes the device's and stores that. `SetLanguageEnum` changes the field before
 * it runs the notice, so a listener that asks for its text again gets the new language.
 */
#include "framework/config/language_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/io/settings.hpp"
#include "engine/services/device.hpp"
#include "engine/text/text.hpp"
#include "framework/config/shell_tables.hpp"

namespace Loomkit {
namespace {

// Cannot clash with a stored language, as the enumerators count up from 0.
constexpr int kNeverStored = -1;

LanguageEnum LanguageOfDevice() {
    switch (engine::Device::Instance().language) {
        case engine::SystemLanguage::Chinese:
        case engine::SystemLanguage::ChineseSimplified: return LanguageEnum::Simplified;
        case engine::SystemLanguage::ChineseTraditional: return LanguageEnum::Traditional;
        case engine::SystemLanguage::Thai: return LanguageEnum::Thai;
        case engine::SystemLanguage::Korean: return LanguageEnum::Korean;
        case engine::SystemLanguage::Japanese: return LanguageEnum::Japanese;
        default: return LanguageEnum::English;
    }
}

const std::string& ColumnOf(const TextData& row, LanguageEnum language) {
    switch (language) {
        case LanguageEnum::Simplified: return row.Simplified;
        case LanguageEnum::Traditional: return row.Traditional;
        case LanguageEnum::Thai: return row.Thai;
        case LanguageEnum::Korean: return row.Korean;
        case LanguageEnum::Japanese: return row.Japanese;
        default: return row.English;
    }
}

}  // namespace

std::string LanguageManager::GetValueByKey(int key) const {
    // Key 0 stands for no text and is not logged, unlike a key whose row is missing.
    if (key == 0) return {};
    const Shared<TextData> row = TextConfig::Instance().GetDataById(key);
    if (!row) {
        engine::LogError("TextData is null => {0}", key);
        return {};
    }
    const std::string& text = ColumnOf(*row, _eLanguage);
    // An empty Thai column gives the English text. The table writes a line break as a backslash
    // and an n, which become one real newline here.
    return engine::Replace(text.empty() ? row->English : text, "\\n", "\n");
}

void LanguageManager::SetLanguageEnum(Loomkit::LanguageEnum language) {
    _eLanguage = language;
    Save();
    Handler::Run();
}

void LanguageManager::Reset() {
    const int stored = engine::settings::GetInt(LanguageKey, kNeverStored);
    // The setting is the enumerator's number, such as 3 for Thai, so reordering `LanguageEnum`
    // would change the meaning of settings already stored.
    _eLanguage = stored == kNeverStored ? LanguageOfDevice() : static_cast<Loomkit::LanguageEnum>(stored);
    if (stored == kNeverStored) Save();
}

void LanguageManager::Save() const {
    engine::settings::SetInt(LanguageKey, static_cast<int>(_eLanguage));
    engine::settings::Save();
}

}  // namespace Loomkit
