/*
 * Answers whether a buff is still running and where its effect sits.
 */
#include "game/base/records/buff_records.hpp"

#include "engine/core/time.hpp"
#include "game/base/utils/vector_utils.hpp"

namespace nightreap {

// The end is inclusive: a buff added at 10 with a time of 5 is still active at 15. An interrupted
// one is inactive whatever the time.
bool BufferVO::IsActive() const { return !interrupted && engine::Time::Now() <= gettime + static_cast<float>(time); }

Vec3 BuffEffectVO::buffPos() const { return VectorUtils::ParseExact(pos); }

}  // namespace nightreap
