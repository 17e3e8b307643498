/*
 * Splits the one "roleBorn" table into hairs, faces, colours and starting roles, then answers
 * lookups from those lists, which stay empty until InitData has run.
 */
#include "game/data/config/role_basic_config.hpp"

#include "game/base/records/find_record.hpp"
#include "game/data/local_data_manager.hpp"

namespace nightreap {

void RoleBasicConfig::InitData() {
    BasicRoleConveretVO table;
    LocalDataManager::Instance().LoadTable("roleBorn", table);
    head = std::move(table.hairs);
    face = std::move(table.faces);
    _color = std::move(table.colors);
    _roles = std::move(table.roles);
}

Shared<RoleVO> RoleBasicConfig::GetBasicRoleById(int jobid, int sex) const {
    const Shared<RoleVO> role = FindRecord(FindRecords(_roles, &RoleVO::job, jobid), &RoleVO::sex, sex);
    if (!role) return nullptr;
    // Copying the record copies only its pointers, so the body armour and the weapon need copies
    // of their own; otherwise a caller's changes to them would reach the loaded table.
    auto copy = Make<RoleVO>(*role);
    if (role->bodyUp) copy->bodyUp = Make<EquipVO>(*role->bodyUp);
    if (role->weapon) copy->weapon = Make<EquipVO>(*role->weapon);
    return copy;
}

RecordList<EquipVO> RoleBasicConfig::color(int hairId) const { return FindRecords(_color, &EquipVO::hairId, hairId); }

}  // namespace nightreap
