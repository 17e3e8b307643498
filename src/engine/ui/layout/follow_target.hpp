#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

class Root;

/// Keeps its node over a point of the 3D world as the main camera sees it. With no target it is out of sight.
class FollowTarget final : public Component {
public:
    Ref<Node> target;

    /// Whether the target is on the screen.
    bool isVisible() const;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Follow();

    /// Found again only when the node has left it: a look up the tree each frame costs more than the rest.
    Ref<Root> root_;
};

}  // namespace engine::ui
