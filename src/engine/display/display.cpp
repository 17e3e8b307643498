/*
 * Joins the drawing surface to the loop and converts between window and game sizes. Opening a back
 * end subscribes event pumping to the input phase and drawing to the draw phase. `DrawFrame` and
 * `Capture` both raise `drawing` before the stage is drawn, so late work is done in time for
 * either.
 */
#include "engine/display/display.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/display/surface.hpp"
#include "engine/io/files.hpp"
#include "engine/render/image.hpp"
#include "engine/render/stage.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

Display::Display() = default;
Display::~Display() = default;

void Display::Open(Backend backend, const std::string& title) {
    // `DrawFrame` uses the surface unchecked, so its subscription goes before the surface does. If
    // making the new surface throws, the display is left closed with no handlers.
    Loop::At(Phase::Input).RemoveAllOf(*this);
    Loop::At(Phase::Draw).RemoveAllOf(*this);
    surface_.reset();
    backend_ = Backend::None;
    if (backend == Backend::None) return;

    surface_ = std::make_unique<Surface>(backend == Backend::Offscreen, title, windowSize_);
    // The surface is asked what it became, since it may turn offscreen or shrink to fit the
    // desktop.
    backend_ = surface_->IsOffscreen() ? Backend::Offscreen : Backend::Window;
    windowSize_ = surface_->WindowSize();
    Loop::At(Phase::Input).Add(this, &Display::PumpEvents);
    Loop::At(Phase::Draw).Add(this, &Display::DrawFrame);
}

glm::ivec2 Display::Size() const {
    // A 640 by 480 window gives 960 by 720 and 1280 by 960, so the result is 1280 by 960. The
    // divisions rely on `windowSize_` being at least 1 each way.
    const glm::ivec2 wide{windowSize_.x * kDesignSize.y / windowSize_.y, kDesignSize.y};
    const glm::ivec2 narrow{kDesignSize.x, windowSize_.y * kDesignSize.x / windowSize_.x};
    return glm::max(windowSize_, glm::max(wide, narrow));
}

void Display::Resize(glm::ivec2 size) {
    windowSize_ = glm::max(size, 1);
    // With no back end, reopening drops a surface that `Capture` made, so the next capture has the
    // new size.
    if (backend_ == Backend::Window) {
        surface_->Resize(windowSize_);
    } else {
        // An offscreen surface keeps the size it was made with.
        Open(backend_);
    }
}

Image Display::Capture() {
    if (!surface_) surface_ = std::make_unique<Surface>(true, "", windowSize_);
    const glm::ivec2 size = surface_->PixelSize();
    drawing();
    Stage::Instance().Draw(size);

    Image image = Image::Filled(size.x, size.y, {});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped about the middle: of five, 0 trades
    // with 4, 1 with 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    }
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Display::SaveScreenshot(const std::string& file) { WriteFile(file, Capture().EncodePng()); }

void Display::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Loop::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            const SDL_WindowEvent& change = event.window;
            if (change.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                windowSize_ = glm::max(glm::ivec2(change.data1, change.data2), 1);
            if (change.event == SDL_WINDOWEVENT_FOCUS_GAINED) Loop::SetFocused(true);
            if (change.event == SDL_WINDOWEVENT_FOCUS_LOST) Loop::SetFocused(false);
        }
        // Raised after the size is updated, so subscribers that ask for it get the new one.
        eventArrived(event);
    }
}

void Display::DrawFrame() {
    drawing();
    Stage::Instance().Draw(surface_->PixelSize());
    surface_->Present();
}

Vec2 ScreenSize() { return Display::Instance().Size(); }

}  // namespace engine
