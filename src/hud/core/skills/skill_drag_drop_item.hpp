#pragma once

#include "engine/ui/touch/drag_drop_item.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// A skill icon that can be dragged, and reports where it was dropped. Its node's name starts with the skill's id.
class SkillDragDropItem final : public engine::ui::DragDropItem {
private:
    void OnDragDropRelease(Ref<Node> surface) override;
};

}  // namespace nightreap
