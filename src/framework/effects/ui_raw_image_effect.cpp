/*
 * Renders an effect to a texture and shows that texture in a picture. The constructor sizes the
 * texture from the rectangle, makes the camera, then hangs the effect below the camera's node.
 * `Show` and `Hide` switch the three together, and `Dispose` destroys the stage but keeps the
 * picture, emptied and disabled.
 */
#include "framework/effects/ui_raw_image_effect.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/render/texture.hpp"
#include "engine/text/numbers.hpp"
#include "framework/effects/effect_util.hpp"
#include "framework/effects/global_const.hpp"
#include "framework/screen/layers.hpp"

namespace Loomkit {
namespace {

/// More than a camera sees, so that each sees only its own effect.
constexpr float kStageSpacing = 20;

}  // namespace

UIRawImageEffect::UIRawImageEffect(Node& tf, std::string_view resPath, Vec3 position)
    : _rawImage(tf.GetOrAdd<engine::ui::Picture>()) {
    const Vec2 size = tf.Get<engine::canvas::RectTransform>()->Size();
    const auto texture = Make<engine::RenderTexture>(engine::ToInt(size.x), engine::ToInt(size.y));
    CreateCamera(texture);
    // Needs the camera from the line above: `position` is relative to its node.
    _effectGO = UIEffectUtil::CreateUnscaled(resPath, _camera->Host(), position, Vec3(1));
    _rawImage->SetEnabled(true);
    _rawImage->SetTexture(texture);
}

void UIRawImageEffect::Dispose() {
    if (_effectGO) _effectGO->Destroy();
    if (_camera) _camera->Host().Destroy();
    // Cleared references turn a later `Show` into a no-op, so it cannot enable the emptied
    // picture.
    _effectGO = nullptr;
    _camera = nullptr;
    if (!_rawImage) return;
    _rawImage->SetTexture(nullptr);
    _rawImage->SetEnabled(false);
}

void UIRawImageEffect::CreateCamera(const Shared<engine::RenderTexture>& target) {
    const int index = ++GlobalConst::Instance().UIRawImageIndex;
    Node& stage = Node::Create("UIEffectCamera");
    stage.KeepAcrossLevels();
    // Effect 1 stands 20 units forward of the base point and effect 2 stands 40. With a far plane
    // of 10, a camera's view ends before the next stage.
    stage.SetLocalPosition(Vec3(GlobalConst::UIRawImagePos) +
                           engine::kForward * kStageSpacing * static_cast<float>(index));
    _camera = stage.Add<engine::Camera>();
    _camera->depth = GlobalConst::UIRawImageEffectDepth;
    _camera->farClip = GlobalConst::FarClipPlane;
    _camera->clear = engine::ClearFlags::SolidColor;
    // Zero alpha leaves the texture transparent where the effect draws nothing.
    _camera->background = {0, 0, 0, 0};
    _camera->cullingMask = engine::MaskOf(Layers::Instance().TopUI);
    _camera->target = target;
}

void UIRawImageEffect::SetShown(bool shown) const {
    if (_effectGO) _effectGO->SetActive(shown);
    if (!_camera) return;
    _camera->Host().SetActive(shown);
    _rawImage->SetEnabled(shown);
}

}  // namespace Loomkit
