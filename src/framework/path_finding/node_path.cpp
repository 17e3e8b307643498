/*
 * Computes a tile's key and its path costs from its links to other nodes. Costs are worked out on
 * each call, not stored.
 */
#include "framework/path_finding/node_path.hpp"

#include "framework/path_finding/path_finding.hpp"

namespace Loomkit {

NodePath::NodePath(int row, int column, bool cross, bool crossFly)
    : Row(row), Column(column), Cross(cross), CrossFly(crossFly), Key(PathFinding::Utils::GetKeyByRc(row, column)) {}

int NodePath::Dis(const engine::Shared<NodePath>& node) const {
    return node ? std::abs(Row - node->Row) + std::abs(Column - node->Column) : 0;
}

// Follows `Father` back to the first node, summing the steps, and adds that node's distance to
// `Start`. Giving a node a new father thus changes the cost of everything behind it at once.
int NodePath::G() const {
    int cost = 0;
    const NodePath* node = this;
    for (; node->Father; node = node->Father.Get()) cost += node->Dis(node->Father);
    return cost + node->Dis(node->Start);
}

}  // namespace Loomkit
