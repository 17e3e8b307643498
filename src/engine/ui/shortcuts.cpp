/*
 * Wraps common changes to a window's nodes in single calls. Those for text, sprites and pictures
 * find their component through At, which throws when it is absent, so a wrong path or a missing
 * widget shows up at the call.
 */
#include "engine/ui/shortcuts.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/widgets/label.hpp"
#include "engine/ui/widgets/picture.hpp"
#include "engine/ui/widgets/sprite.hpp"

namespace engine::ui {

void ThrowMissingComponent(const Node& node, const char* where) {
    // The second argument is the signature of At with its type filled in, so the message tells
    // which component was wanted as well as on which node.
    throw Error("{} lacks the component asked for in {}", node.Path(), where);
}

void Show(AnyNode node, bool shown) { node->SetActive(shown); }

void ShowAt(AnyNode node, std::string_view path, bool shown) { node->At(path).SetActive(shown); }

// An empty path, which is the default, reads the label on the node itself.
const std::string& TextOf(AnyNode node, std::string_view path) { return At<Label>(node, path).text(); }

void SetText(AnyNode node, std::string_view text) { At<Label>(node).SetText(text); }

void SetText(AnyNode node, std::string_view path, std::string_view text) { At<Label>(node, path).SetText(text); }

void SetText(AnyNode node, std::string_view path, int number) { At<Label>(node, path).SetText(number); }

void SetSprite(AnyNode node, std::string_view name) { At<Sprite>(node).SetSprite(name); }

void SetSprite(AnyNode node, std::string_view path, std::string_view name) { At<Sprite>(node, path).SetSprite(name); }

void SetPicture(AnyNode node, Shared<Texture> texture) { At<Picture>(node).SetTexture(std::move(texture)); }

void SetPicture(AnyNode node, std::string_view path, Shared<Texture> texture) {
    At<Picture>(node, path).SetTexture(std::move(texture));
}

// All three coordinates are replaced: a call without z puts the node at z 0 and does not keep its
// old one.
void Place(AnyNode node, float x, float y, float z) { node->SetLocalPosition({x, y, z}); }

void SetTouchArea(AnyNode node, Vec2 size) {
    BoxCollider& collider = node->GetOrAdd<BoxCollider>();
    // An existing collider is reused and may have been off centre, so the centre is reset along
    // with the size. Calling this again just resizes the area.
    collider.center = {};
    collider.size = Vec3(size, 0);
}

}  // namespace engine::ui
