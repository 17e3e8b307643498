#pragma once

#include <string>
#include <string_view>

#include "engine/core/shared.hpp"
#include "engine/ui/any_node.hpp"

namespace engine {
class Texture;
}

// One-liners for filling windows. A path is "a/b/c" below the node, active or not; a miss throws and names the path.
namespace engine::ui {

[[noreturn]] void ThrowMissingComponent(const Node& node, const char* where);

/// The T on the node, or on the descendant at that path: `ui::At<ui::Label>(row, "labName")`.
template <class T>
T& At(AnyNode node, std::string_view path = {}) {
    Node& holder = path.empty() ? *node : node->At(path);
    const Ref<T> found = holder.Get<T>();
    if (!found) ThrowMissingComponent(holder, __PRETTY_FUNCTION__);
    return *found;
}

void Show(AnyNode node, bool shown = true);
void ShowAt(AnyNode node, std::string_view path, bool shown = true);

const std::string& TextOf(AnyNode node, std::string_view path = {});
void SetText(AnyNode node, std::string_view text);
void SetText(AnyNode node, std::string_view path, std::string_view text);
void SetText(AnyNode node, std::string_view path, int number);

void SetSprite(AnyNode node, std::string_view name);
void SetSprite(AnyNode node, std::string_view path, std::string_view name);

void SetPicture(AnyNode node, Shared<Texture> texture);
void SetPicture(AnyNode node, std::string_view path, Shared<Texture> texture);

/// Sets the local position.
void Place(AnyNode node, float x, float y, float z = 0);

/// Gives the node a box collider of that size around its origin, so that it takes touches there.
void SetTouchArea(AnyNode node, Vec2 size);

}  // namespace engine::ui
