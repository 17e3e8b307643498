#pragma once

#include "engine/scene/component.hpp"
#include "engine/vocabulary.hpp"

namespace engine {
class ParticleSystem;
}

namespace nightreap {

/// Plays and stops the particle systems on its node's direct children as one. A stopped effect is inactive, and stays
/// in the scene to be played again.
class BasicEffect : public engine::Component {
public:
    virtual void OnAwake();
    virtual void Stop();
    virtual void parPlay();

    void Play() { parPlay(); }
    /// A zero `front` leaves it facing as it was.
    void Play(Vec3 worldPos, Vec3 front);
    /// Stops after that many seconds, however often it is played meanwhile.
    void Stop(float life);

    void WhenUnseen() override { Stop(); }

private:
    void WhenCreated() override { OnAwake(); }

    std::vector<Ref<engine::ParticleSystem>> list;
};

}  // namespace nightreap
