/*
 * Fetches a whole video, then decodes it in step with game time into one texture, which can also
 * be laid over or behind a camera's view. `Play` only starts the fetch; `AfterFrame` waits until
 * it is done, then lets `Advance` pick the frame and `Show` place it. All that belongs to one run
 * lives in `Playback`, so dropping that object stops everything, while the texture stays.
 */
#include "engine/video/video_player.hpp"

#include "engine/core/time.hpp"
#include "engine/io/http.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/fields.hpp"
#include "engine/video/theora_decoder.hpp"

namespace engine {
namespace {

constexpr size_t kLargestDownload = 256 << 20;
/// A whole film takes far longer to come than a reply.
constexpr float kLongestDownloadSeconds = 600;
/// How far inside a clipping plane the picture stands, as a share of the camera's range.
constexpr float kPlaneMargin = 0.001f;

HttpRequest Fetch(std::string_view url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        return HttpRequest(
            {.url = std::string(url), .timeoutSeconds = kLongestDownloadSeconds, .maxReplyBytes = kLargestDownload});
    }
    constexpr std::string_view kFileScheme = "file://";
    return HttpRequest::ReadPackagedFile(
        std::string(url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0)));
}

}  // namespace

REGISTER_COMPONENT(VideoPlayer);

struct VideoPlayer::Playback {
    explicit Playback(const std::string& url) : url(url), file(Fetch(url)) {}

    void Rewind() {
        if (!file.error().empty()) throw Error("The video {} cannot be read: {}", url, file.error());
        // A decoder only moves forward, so a fresh one is built over the bytes already fetched,
        // and its first frame is read at once.
        if (!decoder.emplace(file.reply(), url).NextFrame()) throw Error("The video {} has no frames", url);
    }

    std::string url;
    // Declared before `decoder`, which reads from its bytes and so must be destroyed first.
    HttpRequest file;
    std::optional<TheoraDecoder> decoder;
    /// How long the current frame has been showing.
    float shownFor = 0;
    Batch screen;
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() { playback_ = std::make_unique<Playback>(url); }

void VideoPlayer::Stop() { playback_.reset(); }

void VideoPlayer::AfterFrame() {
    if (!playback_ || !playback_->file.IsDone()) return;
    // Held here meanwhile, so that a fault ends the playing instead of coming again in every frame.
    std::unique_ptr<Playback> playback = std::move(playback_);
    const bool ended = Advance(*playback);
    Show(*playback);
    // Put back before the handlers run, so that one which calls `Play` or `Stop` has the last
    // word.
    if (loop || !ended) playback_ = std::move(playback);
    if (ended) loopPointReached(*this);
}

bool VideoPlayer::Advance(Playback& playback) {
    if (!playback.decoder) {
        playback.Rewind();
        texture_ = Make<Texture>(playback.decoder->Picture());
        return false;
    }

    const float frameSeconds = playback.decoder->FrameSeconds();
    playback.shownFor += Time::Delta();
    if (playback.shownFor < frameSeconds) return false;
    bool ended = false;
    // Late frames are decoded but not converted. At 0.04 seconds a frame, 0.1 seconds read two
    // frames and leave 0.02 for the next.
    while (playback.shownFor >= frameSeconds && !ended) {
        playback.shownFor -= frameSeconds;
        ended = !playback.decoder->NextFrame();
    }
    if (ended && loop) playback.Rewind();
    texture_->Replace(playback.decoder->Picture());
    return ended;
}

void VideoPlayer::Show(Playback& playback) const {
    Batch& screen = playback.screen;
    screen.visible = targetCamera && renderMode != VideoRenderMode::Texture;
    if (!screen.visible) return;

    const Camera& camera = *targetCamera;
    const bool behind = renderMode == VideoRenderMode::CameraFarPlane;
    // With clipping planes at 1 and 1001 the picture stands at 2 in front, or at 1000 behind.
    const float distance = Lerp(camera.nearClip, camera.farClip, behind ? 1 - kPlaneMargin : kPlaneMargin);
    const float wider =
        static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height()) / camera.Aspect();
    // A 16:9 picture in a 4:3 view is 1.33 times wider, so it fills the width and 0.75 of the
    // height.
    const Vec2 share = wider > 1 ? Vec2(1, 1 / wider) : Vec2(wider, 1);

    std::vector<BatchVertex> corners;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Texture rows run downwards and the viewport upwards, hence the turned y: uv (0, 0) lands
        // at the upper left.
        const Vec2 place = 0.5f + Vec2(uv.x - 0.5f, 0.5f - uv.y) * share;
        corners.push_back({camera.ViewportToWorld(Vec3(place, distance)), uv, {}});
    }
    screen.SetQuads(std::move(corners));
    screen.texture = texture_;
    screen.camera = targetCamera;
    screen.layer = Host().Layer();
    screen.alpha = targetCameraAlpha;
    screen.renderQueue = behind ? kTransparentQueue - 1 : std::numeric_limits<int>::max();
}

}  // namespace engine
