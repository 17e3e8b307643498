#pragma once

#include <string>

#include "engine/core/maths.hpp"

struct SDL_Window;

namespace engine {

/// The size of a window on a desktop whose usable area is `area`: `design`, or where that does not fit, the largest
/// size of its proportions that does.
glm::ivec2 WindowSizeWithin(glm::ivec2 area, glm::ivec2 design);

/// A window, real or offscreen, with a current OpenGL ES 3 context, anti-aliased where the driver can.
class Surface {
public:
    /// Throws when it cannot be had. A window is made smaller where the desktop has no room for it.
    Surface(bool offscreen, const std::string& title, glm::ivec2 size);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    bool IsOffscreen() const { return offscreen_; }
    glm::ivec2 PixelSize() const;
    /// In the window's own units, as mouse events count them.
    glm::ivec2 WindowSize() const;
    void Resize(glm::ivec2 size);
    void Present();

private:
    void StartVideo();
    glm::ivec2 FitToDesktop(glm::ivec2 size) const;
    bool OpenBest(const std::string& title, glm::ivec2 size);
    void Close();
    bool TryOpen(const std::string& title, glm::ivec2 size, int samples);

    bool offscreen_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
