/*
 * Finds a ring type's skill by its level: level 1 reads element 0, and an unknown type gives null.
 */
#include "game/data/state/bless_ring_manager.hpp"

namespace nightreap {

Shared<RingSkillVO> BlessRingManager::getRingSkillVO(int type, int level) const {
    const auto* skills = ringModel.Find(type);
    return skills && level > 0 && level <= std::ssize(*skills) ? (*skills)[level - 1] : nullptr;
}

}  // namespace nightreap
