#include "framework/screen/layers_manager.hpp"

#include "engine/canvas/rect_transform.hpp"

namespace Loomkit {
namespace {

using engine::canvas::RectTransform;

constexpr std::array kLayerNames{"SceneLayer", "ToolLayer", "WindowLayer", "AlertLayer",
                                 "GuideLayer", "TopLayer",  "LoadingLayer"};

void AddChild(Node& parent, Node& child) {
    child.SetParent(parent);
    child.SetLocalPosition({});
    child.SetLocalScale(Vec3(1));
}

void SetLayerRect(RectTransform& rect) {
    rect.Host().SetLocalPose({}, Quat(1, 0, 0, 0), Vec3(1));
    rect.Stretch();
}

Node& FindOrMakeLayer(Node& canvas, const char* name) {
    if (const Ref<Node> found = canvas.Find(name); found && found->Get<RectTransform>()) return *found;
    Node& layer = Node::Create(name, canvas);
    SetLayerRect(layer.Add<RectTransform>());
    return layer;
}

}  // namespace

void LayersManager::Init(Node& canvas) {
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i] = FindOrMakeLayer(canvas, kLayerNames[i]);
        layers_[i]->SetSiblingIndex(static_cast<int>(i));
    }
    _inited = true;
}

void LayersManager::AddChildToLayer(ELayer layer, Node& child) const {
    if (!_inited) return;
    AddChild(*layers_.at(static_cast<size_t>(layer) - 1), child);
    if (const Ref<RectTransform> rect = child.Get<RectTransform>()) SetLayerRect(*rect);
}

}  // namespace Loomkit
