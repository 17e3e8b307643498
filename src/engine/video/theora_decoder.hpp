#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.hpp"

namespace engine {

/// Reads the frames of the Theora stream in an Ogg file, in order.
class TheoraDecoder {
public:
    /// The bytes must outlive it. Throws, naming `origin`, when they hold no such stream or an absurd one.
    TheoraDecoder(std::string_view bytes, std::string_view origin);
    ~TheoraDecoder();

    float FrameSeconds() const;
    /// False at the end. A damaged frame repeats the one before it.
    bool NextFrame();
    /// The frame last read.
    Image Picture() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
