#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/maths.hpp"
#include "engine/core/single.hpp"

union SDL_Event;

namespace engine {

class Surface;
struct Image;

/// Where frames go. The game behaves the same with each.
enum class Backend { None, Offscreen, Window };

/// The screen: its size, the window behind it and that window's events. Until `Open`, nothing is drawn.
class Display : public Object, public Single<Display> {
public:
    static constexpr glm::ivec2 kDesignSize{1280, 720};

    /// Wishes of a phone game that a desktop only records.
    bool fullScreen = false;
    bool neverSleeps = false;
    bool runsInBackground = false;

    /// Every event of the window, in the loop's input phase. Closing and focus also go to the loop.
    Event<const SDL_Event&> eventArrived;
    /// Just before a frame is drawn or captured: the time for work that only drawing needs.
    Event<> drawing;

    Display();
    ~Display() override;

    /// From now on every frame is drawn. Throws a message fit for the player when there is no display or no OpenGL
    /// ES 3. SDL_VIDEODRIVER=offscreen turns a window into an offscreen surface.
    void Open(Backend backend, const std::string& title = {});
    Backend CurrentBackend() const { return backend_; }

    /// The screen in the game's pixels, which count from the bottom left. A window lower or narrower than the design
    /// size is reported scaled up to hold it.
    glm::ivec2 Size() const;
    /// The window in its own units, as mouse events count them.
    glm::ivec2 WindowSize() const { return windowSize_; }
    void Resize(glm::ivec2 size);

    /// Draws the scene as it stands, also with no back end: an offscreen surface is then made on first use.
    Image Capture();
    void SaveScreenshot(const std::string& file);

private:
    void PumpEvents();
    void DrawFrame();

    Backend backend_ = Backend::None;
    glm::ivec2 windowSize_ = kDesignSize;
    std::unique_ptr<Surface> surface_;
};

/// Short for `Display::Instance().Size()`.
Vec2 ScreenSize();

}  // namespace engine
