/*
 * Turns the position texts of act and hit steps into vectors, parsing afresh on each call and
 * caching nothing.
 */
#include "game/base/records/act_records.hpp"

#include "game/base/utils/vector_utils.hpp"

namespace nightreap {

Vec3 ActStepVO::EffectPos() const { return VectorUtils::ParseExact(effectPosStr); }

Vec3 ActStepVO::ItemPos() const { return VectorUtils::ParseExact(itemPosStr); }

Vec3 HitStepVO::EffectPos() const { return VectorUtils::ParseExact(effectPosStr); }

}  // namespace nightreap
