#pragma once

#include "engine/scene/node.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/fwd.hpp"

// What a task's row and its detail window both show.
namespace nightreap {

/// The title, followed by the progress.
std::string TaskTitle(const TaskVO& task);
/// Fills one slot for each item of the award, as far as there are slots, and hides the rest.
void ShowTaskAwards(const std::vector<Ref<Node>>& slots, const TaskVO& task);

}  // namespace nightreap
