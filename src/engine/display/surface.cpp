/*
 * Owns an SDL window and its OpenGL ES context, from starting the video subsystem to shutting it
 * down. The constructor settles the driver first, then the size, then the best context it can get.
 * `OpenBest` may open a window twice, since the renderer's name can be read only once a context
 * exists.
 */
#include "engine/display/surface.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <numeric>

#include "engine/core/error.hpp"
#include "engine/render/gpu_context.hpp"

namespace engine {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
constexpr glm::ivec2 kSmallestWindow{640, 360};

bool DrawsInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

}  // namespace

glm::ivec2 WindowSizeWithin(glm::ivec2 area, glm::ivec2 design) {
    if (glm::all(glm::lessThanEqual(design, area))) return design;
    // Whole steps of the reduced proportions keep them exact: 16 by 9 for the design size.
    const glm::ivec2 step = design / std::gcd(design.x, design.y);
    // For an area of 1000 by 700 and a design of 1280 by 720, the step is 16 by 9. The width holds
    // 62 steps and the height 77, so the window is 992 by 558. The lower limit of one step keeps
    // the size above zero even in a tiny area.
    return step * std::max(std::min(area.x / step.x, area.y / step.y), 1);
}

Surface::Surface(bool offscreen, const std::string& title, glm::ivec2 size) : offscreen_(offscreen) {
    // This comes first because it may change `offscreen_`, which decides whether the size is
    // fitted, and because the desktop can be measured only with video running.
    StartVideo();
    if (!offscreen_) size = FitToDesktop(size);
    if (!OpenBest(title, size)) {
        // The reason is copied before SDL shuts down. A constructor that throws gets no destructor
        // call, so the subsystem has to be released here.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("The display cannot draw with OpenGL ES 3 ({}). Check the graphics driver.", reason);
    }
    if (!offscreen_) SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
    GpuContext::Instance().life = std::make_shared<bool>();
}

Surface::~Surface() {
    // The token is reset while the context still exists, ahead of `Close`.
    if (GpuContext* context = GpuContext::Existing()) context->life.reset();
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::StartVideo() {
    // An earlier offscreen surface leaves its override on the hint. Resetting it brings back the
    // environment's choice, which is then read to settle `offscreen_`.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // Only the override priority beats a driver named in the environment.
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    offscreen_ = wanted && wanted == kOffscreenDriver;

    // Otherwise SDL would catch interrupt and terminate signals and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("There is no display to draw on ({}).", SDL_GetError());
    // With no desktop SDL quietly falls back to drawing offscreen, where nobody could play.
    if (!offscreen_ && SDL_GetCurrentVideoDriver() == kOffscreenDriver) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error(
            "There is no display to draw on. Start the game from a desktop, with DISPLAY or WAYLAND_DISPLAY set.");
    }
}

glm::ivec2 Surface::FitToDesktop(glm::ivec2 size) const {
    // The usable area leaves out the desktop's panels and docks.
    SDL_Rect area;
    // Only the first display is measured. If that fails, the size asked for is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return size;
    return WindowSizeWithin({area.w, area.h}, size);
}

/// Multisampling would more than double a software rasteriser's work; without it the painter smooths edges itself.
bool Surface::OpenBest(const std::string& title, glm::ivec2 size) {
    if (!TryOpen(title, size, 0)) return false;
    if (DrawsInSoftware()) return true;
    // The sample count is fixed when a window is made, so changing it takes a new window. If the
    // multisampled one cannot be had, a plain one is opened again.
    Close();
    return TryOpen(title, size, GpuContext::kSamples) || TryOpen(title, size, 0);
}

void Surface::Close() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

bool Surface::TryOpen(const std::string& title, glm::ivec2 size, int samples) {
    // SDL reads these attributes when it makes the window and context, and they persist between
    // tries. Each try therefore sets them all, including a sample count of 0 that undoes an
    // earlier one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    // A failed try leaves no window open, so the next can start afresh.
    if (!context_) SDL_DestroyWindow(window_);
    return context_ != nullptr;
}

// This can exceed `WindowSize` on a dense display: a window of 1280 by 720 units may have 2560 by
// 1440 pixels.
glm::ivec2 Surface::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Surface::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Surface::Resize(glm::ivec2 size) { SDL_SetWindowSize(window_, size.x, size.y); }

void Surface::Present() {
    // Nothing waits for an offscreen frame, so unfinished ones would pile up.
    if (offscreen_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

}  // namespace engine
