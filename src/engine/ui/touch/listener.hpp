#pragma once

#include "engine/ui/any_node.hpp"

namespace engine::ui {

using ClickHandler = Handler<Ref<Node>>;
using PressHandler = Handler<Ref<Node>, bool>;
/// The drag is in screen pixels since the last call.
using DragHandler = Handler<Ref<Node>, Vec2>;

/// One slot each for the clicks, presses and drags on a node, which needs a box collider to get any.
class Listener final : public Component {
public:
    ClickHandler onClick;
    PressHandler onPress;
    DragHandler onDrag;

    /// The node's listener, added when it has none.
    static Listener& Of(AnyNode node) { return node->GetOrAdd<Listener>(); }

    void WhenClicked() override { onClick(Host()); }
    void WhenPressed(bool down) override { onPress(Host(), down); }
    void WhenDragged(Vec2 delta) override { onDrag(Host(), delta); }
};

/// `ui::OnClick(btnOK, {this, &Shop::Buy})`. The handler takes the node or nothing; `nullptr` clears the slot.
void OnClick(AnyNode node, ClickHandler handler);
void OnClick(AnyNode node, std::string_view path, ClickHandler handler);
void OnPress(AnyNode node, PressHandler handler);
void OnDrag(AnyNode node, DragHandler handler);

}  // namespace engine::ui
