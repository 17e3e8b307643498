#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/widgets/picture.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// A UI effect that plays far from everything else, in front of a camera of its own, and is shown as a picture on a
/// canvas rectangle. It lives until `Dispose`.
class UIRawImageEffect {
public:
    UIRawImageEffect(Node& tf, std::string_view resPath, Vec3 position);

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void Dispose();

private:
    void CreateCamera(const Shared<engine::RenderTexture>& target);
    void SetShown(bool shown) const;

    Ref<engine::ui::Picture> _rawImage;
    Ref<engine::Camera> _camera;
    Ref<Node> _effectGO;
};

}  // namespace Loomkit
