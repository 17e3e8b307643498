/*
 * Collects the particle systems once, on creation, and then starts or stops them together with the
 * node. The timed stop goes through WhenUnseen to the virtual Stop, so a subclass's own version is
 * used.
 */
#include "battle/effects/basic_effect.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {

REGISTER_COMPONENT(BasicEffect);

void BasicEffect::OnAwake() {
    list.clear();
    for (const Ref<Node>& child : Host().Children()) {
        if (const auto particles = child->Get<engine::ParticleSystem>()) list.push_back(particles);
    }
}

void BasicEffect::parPlay() {
    // Stop leaves the node inactive, so it has to be woken before its particles play.
    Host().SetActive(true);
    for (const Ref<engine::ParticleSystem>& particles : list) {
        if (particles) particles->Play();
    }
}

void BasicEffect::Play(Vec3 worldPos, Vec3 front) {
    Host().SetPosition(worldPos);
    // LookAt needs the new position set first, as the point it faces is measured from there.
    if (!engine::NearlyEqual(front, {})) Host().LookAt(worldPos + front);
    parPlay();
}

void BasicEffect::Stop() {
    Host().SetActive(false);
    for (const Ref<engine::ParticleSystem>& particles : list) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
    }
}

void BasicEffect::Stop(float life) { After(life, &BasicEffect::WhenUnseen); }

}  // namespace nightreap
