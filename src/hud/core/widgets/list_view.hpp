#pragma once

#include "engine/ui/fwd.hpp"
#include "game/base/game_behaviour.hpp"

namespace nightreap {

/// A list that is seen through a camera of its own. It also gives the row templates under "Offset" their texts.
class ListView final : public engine::Component {
public:
    int Columns() const;
    void SetColumns(int columns);
    /// Puts the content at that point of the world.
    void SetContentOffSet(float x, float y);
    /// Has the list fill the screen between two corners.
    void SetRect(Ref<Node> bg, Ref<Node> topLeft, Ref<Node> bottomRight);
    /// Dragging the item will scroll the list.
    void AddItem(Node& item);

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Ref<Node> anchor;
    Ref<Node> listCamera;
    Ref<Node> itemContent;
};

}  // namespace nightreap
