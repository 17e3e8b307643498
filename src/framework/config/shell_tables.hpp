#pragma once

#include "framework/config/config_loader.hpp"
#include "framework/sound/sound_manager.hpp"

// The shell's row tables, each loaded at its first use.
namespace Loomkit {

struct EffectData {
    int Id = 0;
    std::string Res;
    int SoundId = 0;
    int DestroyType = 0;
    float Duration = 0;

    static EffectData FromJson(const engine::Json& row);
};

struct SoundData : ISound {
    static SoundData FromJson(const engine::Json& row);
};

/// One text in six languages. An empty one falls back on English.
struct TextData {
    int Id = 0;
    std::string English, Simplified, Traditional, Japanese, Korean, Thai;

    static TextData FromJson(const engine::Json& row);
};

struct EffectConfig final : Singleton<EffectConfig>, RowTable<EffectData> {
    EffectConfig() : RowTable("effect") {}
};

struct SoundConfig final : Singleton<SoundConfig>, RowTable<SoundData> {
    SoundConfig() : RowTable("sound") {}
};

struct TextConfig final : Singleton<TextConfig>, RowTable<TextData> {
    TextConfig() : RowTable("text") {}
};

}  // namespace Loomkit
