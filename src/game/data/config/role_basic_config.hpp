#pragma once

#include "engine/core/single.hpp"
#include "game/base/records/role_records.hpp"
#include "game/data/table.hpp"

namespace nightreap {

/// What a new role looks like and holds.
class RoleBasicConfig : public engine::Single<RoleBasicConfig> {
public:
    void InitData();
    RecordList<RoleVO> GetBasicRoles() const { return _roles; }
    /// A copy of the role of that job and sex, which the caller may dress and arm as it likes; or none.
    Shared<RoleVO> GetBasicRoleById(int jobid, int sex) const;
    /// The colours that go with one hair.
    RecordList<EquipVO> color(int hairId) const;

    RecordList<EquipVO> head;
    RecordList<EquipVO> face;

private:
    RecordList<RoleVO> _roles;
    RecordList<EquipVO> _color;
};

}  // namespace nightreap
