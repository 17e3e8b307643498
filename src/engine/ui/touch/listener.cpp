/*
 * Puts handlers into the slots of a node's listener, adding the listener when needed; a new
 * handler replaces the one before it in that slot.
 */
#include "engine/ui/touch/listener.hpp"

#include "engine/scene/fields.hpp"

namespace engine::ui {

REGISTER_COMPONENT(Listener);

void OnClick(AnyNode node, ClickHandler handler) { Listener::Of(node).onClick = std::move(handler); }

void OnClick(AnyNode node, std::string_view path, ClickHandler handler) { OnClick(node->At(path), std::move(handler)); }

void OnPress(AnyNode node, PressHandler handler) { Listener::Of(node).onPress = std::move(handler); }

void OnDrag(AnyNode node, DragHandler handler) { Listener::Of(node).onDrag = std::move(handler); }

}  // namespace engine::ui
