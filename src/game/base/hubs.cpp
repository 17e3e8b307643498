/*
 * Looks up an item by id here, which spares the header the equipment manager.
 */
#include "game/base/hubs.hpp"

#include "game/data/config/equip_manager.hpp"

namespace nightreap {

void DelegateBagWindow::RunSelOnBody(int id) { selectOnBody(EquipManager::Instance().GetEquipById(id)); }

}  // namespace nightreap
