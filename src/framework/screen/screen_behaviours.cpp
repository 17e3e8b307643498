#include "framework/screen/screen_behaviours.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "framework/screen/adaptation_manager.hpp"

namespace Loomkit {

REGISTER_COMPONENT(FullRectBehaviour);
REGISTER_COMPONENT(UIParticleScale);
REGISTER_COMPONENT(HoleMask);

void FullRectBehaviour::Describe(engine::Fields& field) { field("Rect", Rect); }
void FullRectBehaviour::WhenStarted() { Rect->sizeDelta = AdaptationManager::Covering(Rect->sizeDelta); }

void UIParticleScale::WhenCreated() {
    for (const auto& particles : Host().GetAllInTree<engine::ParticleSystem>(true)) {
        _scaleDatas.push_back({particles->Host(), particles->Host().LocalScale()});
    }
}

void UIParticleScale::WhenStarted() {
    const float design = AdaptationManager::DefaltWide() / AdaptationManager::DefaltHigh();
    const float real = AdaptationManager::RealWide() / AdaptationManager::RealHigh();
    for (const auto& [node, scale] : _scaleDatas) {
        if (node) node->SetLocalScale(design > real ? scale * (real / design) : scale);
    }
}

bool HoleMask::IsRaycastLocationValid(Vec2 sp) const { return !IsRunning() || !Mask::IsRaycastLocationValid(sp); }

}  // namespace Loomkit
