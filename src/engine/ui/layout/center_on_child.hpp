#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// Pages a scroll view: after each drag it springs the nearest child of this node to the middle of the clip.
class CenterOnChild final : public Component {
public:
    float springStrength = 8;

    void Recenter();
    void CenterOn(const Node& child);

    void Describe(Fields& field) override;

private:
    void WhenStarted() override;
};

}  // namespace engine::ui
