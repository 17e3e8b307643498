#pragma once

#include "engine/ui/any_node.hpp"

namespace engine::ui {

/// Eases its node to a local position, fast at first. The clip of a panel on the node stays put.
class Spring final : public Component {
public:
    Vec3 target;
    /// The distance left falls to about a third in 1 / strength seconds.
    float strength = 8;

private:
    void EachFrame() override;
};

void SpringTo(AnyNode node, Vec3 position, float strength);

}  // namespace engine::ui
