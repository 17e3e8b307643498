#pragma once

#include "engine/video/video_player.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Plays looping videos on a camera of their own, over everything else.
class VideoPlayerManager final : public Singleton<VideoPlayerManager> {
public:
    using LoopHandler = Handler<engine::VideoPlayer&>;

    /// On a new node.
    Ref<engine::VideoPlayer> Play(std::string url, const LoopHandler& callBack, float alpha,
                                  engine::VideoRenderMode mode) const;
    Ref<engine::VideoPlayer> Play(Ref<Node> obj, std::string url, const LoopHandler& callBack, float alpha,
                                  engine::VideoRenderMode mode) const;

    /// The node's camera, or a new one that sees only videos.
    static Ref<engine::Camera> GetCamera(Node& obj);
};

}  // namespace Loomkit
