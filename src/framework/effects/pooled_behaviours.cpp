/*
 * Times pooled effects and sounds and pushes their nodes back when they are over. `Play` and
 * `StartPlay` set an end time, which `EachFrame` compares with the clock. A node may be used many
 * times, so each start sets the state anew.
 */
#include "framework/effects/pooled_behaviours.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/fields.hpp"
#include "framework/runtime/pool.hpp"

namespace Loomkit {

using Effect::DestroyType;
using engine::Time;

REGISTER_COMPONENT(ParticleBehaviour);
REGISTER_COMPONENT(AudioBehaviour);

void ParticleBehaviour::Play(DestroyType destroyType, float time) {
    _isPlaying = true;
    // A `Program` effect ignores the end time and runs until `Stop` is called.
    _program = destroyType != DestroyType::Art && destroyType != DestroyType::Plan;
    _endTime = Time::Now() + (destroyType == DestroyType::Plan ? time : _duration);
    for (const auto& particles : _particles) particles->Play();
}

void ParticleBehaviour::Stop() {
    // Only the first call after `Play` gets through, so the node is not pushed to the pool twice.
    if (!std::exchange(_isPlaying, false)) return;
    for (const auto& particles : _particles) particles->Stop();
    Pool::Push(Host());
}

void ParticleBehaviour::WhenCreated() {
    _particles = Host().GetAllInTree<engine::ParticleSystem>();
    // The longest system decides: durations of 1 and 2.5 give 2.5.
    for (const auto& particles : _particles) _duration = std::max(_duration, particles->duration);
}

void ParticleBehaviour::EachFrame() {
    if (_isPlaying && !_program && Time::Now() >= _endTime) Stop();
}

void AudioBehaviour::StartPlay() {
    if (!_source || !_source->clip) return Pool::Push(Host());
    _startTime = Time::Now() + _source->clip->length();
    _playing = true;
}

void AudioBehaviour::Describe(engine::Fields& field) { field("_source", _source); }

void AudioBehaviour::EachFrame() {
    if (!_playing || _startTime >= Time::Now()) return;
    _playing = false;
    Pool::Push(Host());
}

}  // namespace Loomkit
