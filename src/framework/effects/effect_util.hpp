#pragma once

#include "framework/effects/pooled_behaviours.hpp"

// Pooled effects, sounds and models in a plane, where a thing's depth follows its height. A missing row or template is
// logged and gives none.
namespace Loomkit {

namespace Effect::Util {

/// By a row of the effect table.
Ref<ParticleBehaviour> Play(int effectId, Vec2 position, Ref<Node> parent);
Ref<ParticleBehaviour> Play(std::string_view res, Vec2 position, Ref<Node> parent, int soundId,
                            DestroyType destroyType = DestroyType::Art, float duration = 0);
Ref<Node> Create(std::string_view resName, Vec2 position, Ref<Node> parent);

}  // namespace Effect::Util

namespace AudioUtil {

/// Plays a row of the sound table on a node of its own, so that it cuts no other sound off.
void Play(int soundId);

}  // namespace AudioUtil

namespace ActorUtil {

Ref<Node> Create(std::string_view resName, Vec2 position, Vec3 scale = Vec3(1));
/// Leaves one ready in the pool.
void PreCreate(std::string_view resName);

}  // namespace ActorUtil

/// UI effects are not pooled.
namespace UIEffectUtil {

Ref<Node> Create(std::string_view resPath, Ref<Node> parent, Vec3 scale = Vec3(1));
Ref<Node> Create(std::string_view resPath, Ref<Node> parent, Vec3 position, Vec3 scale);
/// Without the scaling for narrow screens.
Ref<Node> CreateUnscaled(std::string_view resPath, Ref<Node> parent, Vec3 position, Vec3 scale);

}  // namespace UIEffectUtil
}  // namespace Loomkit
