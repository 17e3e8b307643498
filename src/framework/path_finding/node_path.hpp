#pragma once

#include "engine/core/shared.hpp"
#include "framework/maths/points.hpp"

namespace Loomkit {

/// A tile of a map layout; its key is relative to the layout's origin.
struct NodeVo {
    bool Cross = false;
    bool CrossFly = false;
    bool Opening = false;
    int Key = 0;
};

/// One tile of the grid, or its copy in a search.
struct NodePath {
    NodePath(int row, int column, bool cross, bool crossFly = false);

    bool IsPassable(bool isFly) const { return Cross || (isFly && CrossFly); }

    /// Steps along the axes, so a diagonal costs 2. No node is 0 away.
    int Dis(const engine::Shared<NodePath>& node) const;
    int G() const;
    int H() const { return Dis(End); }
    int F() const { return G() + H(); }

    /// The same tile, in no search.
    engine::Shared<NodePath> Clone() const { return engine::Make<NodePath>(Row, Column, Cross, CrossFly); }
    void Reset() { Father = Start = End = nullptr; }

    int Row, Column;
    /// Open ground; without it, a hole when flyers may cross.
    bool Cross, CrossFly;
    engine::Shared<NodePath> Father, Start, End;
    int Key;
};

}  // namespace Loomkit
