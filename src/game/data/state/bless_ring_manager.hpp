#pragma once

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/records/social_records.hpp"

namespace nightreap {

/// The skills of the bless rings, for which there is no table.
class BlessRingManager : public engine::Single<BlessRingManager> {
public:
    void parseXMLData() {}
    /// Levels count from 1. Empty when there is no such skill.
    Shared<RingSkillVO> getRingSkillVO(int type, int level) const;

    OrderedMap<int, std::vector<Shared<RingSkillVO>>> ringModel;
};

}  // namespace nightreap
