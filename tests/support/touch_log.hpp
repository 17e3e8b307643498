#pragma once

#include <string>
#include <utility>

#include "engine/physics/collider.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/touch/listener.hpp"

namespace support {

/// Opens the fixture "drive/Controls" and writes down the touches on its widgets: "+fire" for a press, "-fire" for a
/// release and "!fire" for a click.
class TouchLog final : public engine::Object {
public:
    TouchLog() : root(engine::Instantiate(*engine::Template::Load("drive/Controls"))) {
        using NodeRef = engine::Ref<engine::Node>;
        for (const auto& collider : root.GetAllInTree<engine::Collider>(true)) {
            auto& listener = engine::ui::Listener::Of(collider);
            listener.onPress = {this, [this](NodeRef node, bool down) { text += (down ? "+" : "-") + node->name; }};
            listener.onClick = {this, [this](NodeRef node) { text += "!" + (clicked = node)->name; }};
            listener.onDrag = {this, [this](NodeRef, engine::Vec2 delta) { dragged += delta; }};
        }
    }

    std::string Take() { return std::exchange(text, ""); }

    engine::Node& root;
    std::string text;
    engine::Ref<engine::Node> clicked;
    engine::Vec2 dragged;
};

}  // namespace support
