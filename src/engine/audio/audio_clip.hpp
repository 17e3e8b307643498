#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/shared.hpp"

struct Mix_Chunk;

namespace engine {

/// A sound in memory.
class AudioClip {
public:
    /// The built-in WAV at a path such as "Sounds/reload". A missing or damaged one is logged once and gives none.
    static Shared<AudioClip> Load(std::string_view path);
    /// From the bytes of a WAV file. Damaged ones are logged once, by that name, and give none.
    static Shared<AudioClip> FromBytes(std::string_view name, std::string_view bytes);

    /// Use `Load` or `FromBytes`.
    AudioClip(std::string name, std::string wav, float length);

    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }

private:
    friend class Mixer;

    std::string name_;
    std::string wav_;
    float length_;
    /// The samples in the device's format, made when first played.
    std::shared_ptr<Mix_Chunk> chunk_;
};

}  // namespace engine
