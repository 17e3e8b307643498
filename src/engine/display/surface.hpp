#pragma once

#include <string>

#include "engine/core/maths.hpp"

struct SDL_Window;

namespace engine {

/// A window, real or offscreen, with a current OpenGL ES 3 context, anti-aliased where the driver can.
class Surface {
public:
    /// Throws when it cannot be had.
    Surface(bool offscreen, const std::string& title, glm::ivec2 size);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool IsOffscreen() const { return offscreen_; }
    glm::ivec2 PixelSize() const;
    void Resize(glm::ivec2 size);
    void Present();

private:
    void StartVideo();
    bool OpenBest(const std::string& title, glm::ivec2 size);
    void Close();
    bool TryOpen(const std::string& title, glm::ivec2 size, int samples);

    bool offscreen_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
