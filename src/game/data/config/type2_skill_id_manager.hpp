#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// The skills and acts of each kind of gun and fight prop.
class Type2SkillIdManager : public engine::Single<Type2SkillIdManager> {
public:
    void InitData();
    Shared<WeaponTypeVO> GetVOByType(int type) const { return _typeDic.Get(type); }
    /// 0 for an unknown kind.
    int GetSkillIdByType(int type) const;

private:
    TableById<WeaponTypeVO> _typeDic;
};

}  // namespace nightreap
