/*
 * Makes clips from WAV bytes. The sound is decoded once here to check it and measure its length,
 * but the clip keeps the encoded bytes, which the mixer decodes for its device later.
 */
#include "engine/audio/audio_clip.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/io/resources.hpp"

namespace engine {

Shared<AudioClip> AudioClip::Load(std::string_view path) {
    if (const auto bytes = resources::Read(path, ".wav")) return FromBytes(path, *bytes);
    LogOnce(LogLevel::Error, fmt::format("The sound {} is missing", path));
    return nullptr;
}

Shared<AudioClip> AudioClip::FromBytes(std::string_view name, std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the stream, on failure too.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &samples,
                        &size)) {
        LogOnce(LogLevel::Error, fmt::format("The sound {} is damaged", name));
        return nullptr;
    }
    SDL_FreeWAV(samples);
    // 16-bit stereo at 32000 Hz takes 2 * 2 * 32000 = 128000 bytes a second, so 64000 bytes last
    // half a second.
    const double bytesPerSecond = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels * format.freq;
    return Make<AudioClip>(std::string(name), std::string(bytes), static_cast<float>(size / bytesPerSecond));
}

AudioClip::AudioClip(std::string name, std::string wav, float length)
    : name_(std::move(name)), wav_(std::move(wav)), length_(length) {}

}  // namespace engine
