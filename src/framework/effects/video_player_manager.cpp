/*
 * Sets up a looping video player on a node and starts it. The first `Play` makes a node on the
 * video layer and hands it to the second, which finds or adds the player and its camera. The
 * player is fully configured before it starts, and the caller gets it back to control it further.
 */
#include "framework/effects/video_player_manager.hpp"

#include "engine/render/camera.hpp"
#include "framework/effects/global_const.hpp"
#include "framework/screen/layers.hpp"

namespace Loomkit {

Ref<engine::VideoPlayer> VideoPlayerManager::Play(std::string url, const LoopHandler& callBack, float alpha,
                                                  engine::VideoRenderMode mode) const {
    Node& obj = Node::Create("VideoPlayer");
    obj.SetLayer(Layers::Instance().Video);
    return Play(obj, std::move(url), callBack, alpha, mode);
}

Ref<engine::VideoPlayer> VideoPlayerManager::Play(Ref<Node> obj, std::string url, const LoopHandler& callBack,
                                                  float alpha, engine::VideoRenderMode mode) const {
    if (!obj) return {};
    auto& player = obj->GetOrAdd<engine::VideoPlayer>();
    player.loop = true;
    player.targetCamera = GetCamera(*obj);
    player.url = std::move(url);
    player.renderMode = mode;
    player.targetCameraAlpha = alpha;
    player.loopPointReached.Add(callBack);
    player.Play();
    return player;
}

Ref<engine::Camera> VideoPlayerManager::GetCamera(Node& obj) {
    // A camera already on the node is returned with its own settings; the ones below apply only to
    // a new camera.
    if (const auto own = obj.Get<engine::Camera>()) return own;
    auto& camera = obj.Add<engine::Camera>();
    camera.clear = engine::ClearFlags::SolidColor;
    camera.background = {0, 0, 0};
    // Matches the layer that the first `Play` gives its node.
    camera.cullingMask = engine::MaskOf(Layers::Instance().Video);
    camera.orthographic = true;
    camera.orthographicSize = GlobalConst::OrthographicSize;
    // This depth of 40 is above the 24 of the raw-image effect cameras.
    camera.depth = GlobalConst::VideoPlayerDepth;
    camera.nearClip = GlobalConst::NearClipPlane;
    camera.farClip = GlobalConst::FarClipPlane;
    return camera;
}

}  // namespace Loomkit
