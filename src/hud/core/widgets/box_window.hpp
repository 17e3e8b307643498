#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"

namespace nightreap {

/// Lays out a frame of four corners, four edges and a background for the size that its template gives.
class BoxWindow final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;
    void PlaceCorners();
    void PlaceEdges();
    void PlaceBackground();

    Ref<ui::Sprite> top_left, top_right, bottom_left, bottom_right;
    Ref<ui::Sprite> top, bottom, left, right;
    Ref<ui::Sprite> bg;
    int Width = 0;
    int Height = 0;

    /// Half a corner's width, and the width of an edge.
    float offset = 0;
    float boder_offset = 0;
};

}  // namespace nightreap
