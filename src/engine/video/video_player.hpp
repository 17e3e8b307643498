#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/shared.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera;
class Texture;

/// Where a video shows: behind or before all that its camera draws, or only in its texture.
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, Texture };

/// Plays a Theora file into a texture, on game time and without sound. On a camera the whole picture is fitted
/// inside the view. Disabling it stops it.
class VideoPlayer final : public Component {
public:
    /// A file's path, or a "file", "http" or "https" address.
    std::string url;
    bool loop = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    Ref<Camera> targetCamera;
    float targetCameraAlpha = 1;
    /// Raised each time the end is reached.
    Event<VideoPlayer&> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts `url` from its beginning. A file that cannot be read or played is a logged error, and ends the playing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playback_ != nullptr; }

    /// Empty until the first frame is there.
    const Shared<Texture>& texture() const { return texture_; }

private:
    struct Playback;

    void WhenDisabled() override { Stop(); }
    void AfterFrame() override;
    /// Whether the end was reached.
    bool Advance(Playback& playback);
    void Show(Playback& playback) const;

    std::unique_ptr<Playback> playback_;
    Shared<Texture> texture_;
};

}  // namespace engine
