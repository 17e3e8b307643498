/*
 * Destroys its own node five seconds after it starts, so whoever makes a tip need not remove it.
 */
#include "hud/core/floating/small_tip.hpp"

#include "engine/scene/fields.hpp"
#include "engine/ui/widgets/label.hpp"

namespace nightreap {
namespace {

constexpr float kLifeSeconds = 5;

}  // namespace

REGISTER_COMPONENT(SmallTip);

void SmallTip::WhenStarted() { After(kLifeSeconds, &SmallTip::Destory); }

void SmallTip::Describe(engine::Fields& field) { field("labMessage", labMessage); }

}  // namespace nightreap
