/*
 * Answers questions about a goods template from its own fields, handing the work to the type
 * rules, the resources manager, the list search and the vector parser.
 */
#include "game/base/records/goods_basic.hpp"

#include "game/base/kinds.hpp"
#include "game/base/records/find_record.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/utils/vector_utils.hpp"

namespace nightreap {

Vec3 PartVO::holePos() const { return VectorUtils::ParseExact(bulletHole); }

Vec3 PartVO::firePos() const { return VectorUtils::ParseExact(fireHole); }

// Types 1 to 3 and 6 to 8 pass; type 4, which covers materials and medicine, and type 5, the
// outfit, do not.
bool GoodsBasic::isEquip() const { return GoodsType::IsEquipment(type); }

Shared<engine::Texture> GoodsBasic::goodsIcon() const { return ResourcesManager::Instance().LoadGoodsIcon(icon); }

Shared<PartVO> GoodsBasic::GetPartById(int partId) const { return FindRecord(parts, &PartVO::goods_id, partId); }

}  // namespace nightreap
