#include "hud/core/skills/skill_drag_drop_item.hpp"

#include "engine/scene/fields.hpp"
#include "engine/text/numbers.hpp"
#include "game/base/hubs.hpp"

namespace nightreap {

REGISTER_COMPONENT(SkillDragDropItem);

void SkillDragDropItem::OnDragDropRelease(Ref<Node> surface) {
    const std::string& name = Host().name;
    DelegateSkill::Instance().RunChangeSkill(engine::ParseInt(name.substr(0, name.find('('))), Host().Position());
    DragDropItem::OnDragDropRelease(surface);
}

}  // namespace nightreap
