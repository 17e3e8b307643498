/*
 * Finds the cheapest way between two positions on the grid with A*, and can write the grid out as
 * text. `Find` works on clones, so the grid's own tiles are not changed by a search. Tiles wait in
 * `OpenDict`, move to the closed set when taken out, and are linked through `Father`, which
 * `PathTo` follows back from the goal.
 */
#include "framework/path_finding/path_finding.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/io/files.hpp"
#include "engine/io/paths.hpp"
#include "framework/log/debug_print.hpp"

namespace Loomkit {
namespace {

using Step = engine::Shared<NodePath>;

/// The tiles still to be tried. Their order settles ties: a new one takes the slot that was freed last.
class OpenDict {
public:
    void Add(Step node) {
        if (freed_.empty()) return slots_.push_back(node);
        slots_[freed_.back()] = node;
        freed_.pop_back();
    }

    // Freed slots hold null and must be skipped.
    Step Get(int key) const {
        const auto found =
            std::find_if(slots_.begin(), slots_.end(), [&](auto& node) { return node && node->Key == key; });
        return found == slots_.end() ? nullptr : *found;
    }

    /// Takes out the first of the cheapest; empty when none is left.
    Step TakeMinF() {
        // An index past the end means that nothing was found. Empty slots cost the maximum and so
        // are never picked, and `>=` keeps the earlier of equals: of costs 6, 4, 4 the second slot
        // wins.
        size_t best = slots_.size();
        int bestCost = INT32_MAX;
        for (size_t i = 0; i < slots_.size(); ++i) {
            const int cost = slots_[i] ? slots_[i]->F() : INT32_MAX;
            if (cost >= bestCost) continue;
            best = i;
            bestCost = cost;
        }
        if (best == slots_.size()) return {};
        // The slot is emptied, not erased, so that the indices in `freed_` stay valid.
        freed_.push_back(best);
        return std::exchange(slots_[best], nullptr);
    }

private:
    std::vector<Step> slots_;
    std::vector<size_t> freed_;
};

// Stops at the node without a father, which is the start, so the start itself is left out. When
// start and goal share a tile the path is empty.
PathFinding::Path PathTo(Step goal) {
    PathFinding::Path path;
    for (Step node = goal; node->Father; node = node->Father) path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

// Only tiles stepped onto are tested for passage: a start on a blocked tile can be left, but a
// blocked goal elsewhere gives an empty path.
std::optional<PathFinding::Path> PathFinding::Find(engine::Vec3 start, engine::Vec3 end, bool isFly) {
    if (!Instance()._nodeDict) {
        DebugPrint::LogError("_nodeDict is null");
        return {};
    }
    const NodePath *startTile = TileUnder(start.x, start.y), *goalTile = TileUnder(end.x, end.y);
    if (!startTile || !goalTile) return {};

    // The ends are copies of their own, so that no node holds itself.
    const Step origin = startTile->Clone(), goal = goalTile->Clone();
    OpenDict open;
    std::unordered_set<int> closed;
    const auto add = [&](const NodePath& tile, const Step& father) {
        const Step node = tile.Clone();
        node->Father = father;
        node->Start = origin;
        node->End = goal;
        open.Add(node);
    };

    add(*startTile, nullptr);
    while (const Step current = open.TakeMinF()) {
        // Compared by key, since `current` and `goal` are separate copies of the tile. Testing on
        // removal, not on discovery, lets a cheaper way to the goal still replace the first one
        // found.
        if (current->Key == goal->Key) return PathTo(current);
        closed.insert(current->Key);
        for (const Point2 direction : _directions) {
            const NodePath* tile = Tile(Point2{current->Row, current->Column} + direction);
            // A closed tile need not be reopened: a diagonal costs 2, as much as two straight
            // steps, so the estimate never exceeds the cost that remains.
            if (!tile || !tile->IsPassable(isFly) || closed.contains(tile->Key)) continue;
            const Step known = open.Get(tile->Key);
            if (!known) {
                add(*tile, current);
            } else if (current->G() + current->Dis(known) < known->G()) {
                // `known` is still open while `current` and its fathers have been taken out, so
                // the links cannot form a ring, which would keep `G` looping.
                known->Father = current;
            }
        }
    }
    return Path{};
}

// Here `minGridX` and `maxGridX` bound the columns, both included, and `minGridY` and `maxGridY`
// the rows, the last excluded.
void PathFinding::PrintNodes(int minGridX, int minGridY, int maxGridX, int maxGridY) {
    if (!Instance()._nodeDict) return;
    std::string picture;
    // The highest column is written first, so y grows upwards in the picture.
    for (int column = maxGridX; column >= minGridX; --column) {
        for (int row = minGridY; row < maxGridY; ++row) {
            // Open ground is 0, a hole 2 and a blocked tile 1. A tile off the grid writes nothing,
            // so its line is shorter.
            if (const NodePath* tile = Tile({row, column}))
                picture += tile->Cross ? "0," : tile->CrossFly ? "2," : "1,";
        }
        picture += '\n';
    }
    engine::WriteFile(engine::StreamingAssetsPath() + "/pathPoint.txt", picture);
}

}  // namespace Loomkit
