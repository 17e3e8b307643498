#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Loomkit {

namespace Effect {
/// An effect ends when its caller stops it, when its particles have run their time, or after a time given to it.
enum class DestroyType { Program, Art, Plan };
}  // namespace Effect

/// Plays the particle systems on and below its node, and returns the node to the pool when they end.
class ParticleBehaviour final : public engine::Component {
public:
    void Play(Effect::DestroyType destroyType, float time);
    void Stop();

private:
    void WhenCreated() override;
    void EachFrame() override;

    bool _isPlaying = false;
    bool _program = false;
    float _duration = 0;
    float _endTime = 0;
    std::vector<Ref<engine::ParticleSystem>> _particles;
};

/// Returns its node to the pool when the clip that was started on it has ended.
class AudioBehaviour final : public engine::Component {
public:
    void StartPlay();

    void Describe(engine::Fields& field) override;

private:
    void EachFrame() override;

    Ref<engine::AudioSource> _source;
    /// When the clip ends.
    float _startTime = 0;
    bool _playing = false;
};

}  // namespace Loomkit
