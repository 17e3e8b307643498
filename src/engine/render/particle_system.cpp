/*
 * Simulates particles on the CPU and gives the painter one sprite for each. After a frame the
 * living ones age first, then the emitter adds new ones; painting only reads the list. With
 * `follows`, positions and velocities stay in the node's space and are transformed when bounds or
 * sprites are made; otherwise they are put into world space at birth. `clock_` runs from `-delay`
 * to `duration`, and `burstDue_` marks a burst that the next emission past the delay still has to
 * let out.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/time.hpp"
#include "engine/render/noise.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

// The limit is for one system. What goes beyond it is dropped, not made up for later.
constexpr int kMostParticles = 400;

}  // namespace

void ParticleSystem::Play() {
    // Played in several places within one frame, it bursts in each of them.
    const Mat4& here = Host().WorldMatrix();
    // `playedAt_` still holds a value only if no emission has used it up since the last call. That
    // burst is let out at the old place now, and the new one waits for `Emit`. Two calls from the
    // same place give one burst.
    if (emitting_ && burstDue_ && !follows && delay == 0 && playedAt_ && *playedAt_ != here) Spawn(burst, *playedAt_);
    playedAt_ = here;
    Restart();
}

void ParticleSystem::Restart() {
    clock_ = -delay;
    // The fraction of a particle left over from the last run must not count towards this one.
    owed_ = 0;
    emitting_ = burstDue_ = true;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::WhenEnabled() {
    Renderer::WhenEnabled();
    // Without this, a `Play` right after the restart below would also burst where the system stood
    // before it was disabled.
    playedAt_.reset();
    if (playsWhenEnabled) Restart();
}

void ParticleSystem::WhenDisabled() {
    Renderer::WhenDisabled();
    Stop();
    Clear();
}

// New particles come last, so that even the briefest is drawn once.
void ParticleSystem::AfterFrame() {
    Age(Time::Delta());
    if (emitting_) Emit(Time::Delta());
}

void ParticleSystem::Age(float seconds) {
    if (particles_.empty()) return;
    // Particles that follow get the node's scale from its matrix later, so scaling the fall here
    // would count it twice.
    const Vec3 fall = kUp * (-gravity * seconds * (follows ? 1 : Scale()));
    // Exponential, so two steps of half a second slow a particle as much as one step of a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + fall) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // A particle whose life is 0 goes here too, but only in the frame after its birth.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float seconds) {
    clock_ += seconds;
    // While the delay lasts, the burst stays due and `playedAt_` is kept.
    if (clock_ < 0) return;
    const Mat4 space = follows ? Mat4(1) : Host().WorldMatrix();
    playedAt_.reset();
    if (std::exchange(burstDue_, false)) Spawn(burst, space);
    // Carries fractions from frame to frame. At a rate of 30 and steps of 0.025 s, 0.75 is owed
    // and none appear, then 1.5 gives one and leaves 0.5, then 1.25 gives one and leaves 0.25.
    owed_ += rate * seconds;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    Spawn(static_cast<int>(whole), space);
    if (clock_ < duration) return;
    // Back to 0 and not to `-delay`, so a loop waits for its delay once. The next burst comes with
    // the next emission.
    clock_ = 0;
    emitting_ = burstDue_ = loop;
}

void ParticleSystem::Spawn(int count, const Mat4& space) {
    // With the system full, or a count of 0, the loop does not run.
    for (int i = std::min(count, kMostParticles - ParticleCount()); i > 0; --i) {
        const Ray launch = Launch();
        // The 1 lets the node's translation act on the position; the 0 keeps it out of the
        // velocity, which is only turned and scaled.
        particles_.push_back({.position = space * Vec4(launch.origin, 1),
                              .velocity = space * Vec4(launch.direction * Chance(speed), 0),
                              .age = 0,
                              .life = Chance(life),
                              .size = Chance(size),
                              .angle = Chance(angle),
                              .spin = Chance(spin)});
    }
}

Ray ParticleSystem::Launch() {
    const float turn = glm::radians(Chance({0, 360}));
    const Vec2 around(std::cos(turn), std::sin(turn));
    const auto withinCone = [&](float leastZ) {
        // An even choice of z spreads directions evenly over the cap of a sphere. A spread of 60
        // degrees draws z from 0.5 to 1; -1 opens the whole sphere.
        const float z = Chance({leastZ, 1});
        return Vec3(around * std::sqrt(std::max(1 - z * z, 0.f)), z);
    };
    if (emitter == Emitter::Box) return {(Vec3{Chance(), Chance(), Chance()} - 0.5f) * box, kForward};
    // Starts on the rim itself, not within it.
    if (emitter == Emitter::Circle) return {Vec3(around.x, 0, around.y) * radius, {around.x, 0, around.y}};
    // The root keeps a cone's disc evenly filled: a quarter of the starts fall within half the
    // radius, which holds a quarter of the area.
    const float reach = radius * std::sqrt(Chance());
    if (emitter == Emitter::Cone) return {Vec3(around * reach, 0), withinCone(std::cos(glm::radians(spread)))};
    const Vec3 outward = withinCone(-1);
    return {outward * reach, outward};
}

// Each call moves the seed on, so adding or reordering calls changes every later particle.
float ParticleSystem::Chance(Vec2 range) { return glm::mix(range.x, range.y, Hash(static_cast<int32_t>(seed_++), 0)); }

Color ParticleSystem::ColorAt(float progress) const {
    if (colors.empty()) return {1, 1, 1, 1 - progress};
    // With three colours, a progress of 0.75 gives place 1.5, halfway from the second to the
    // third. At 1 both indices are held to the last colour.
    const float place = progress * float(colors.size() - 1);
    const size_t index = std::min(size_t(place), colors.size() - 1);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - float(index));
}

// Read from the x axis alone, so it stands for all three only when the node is scaled evenly.
float ParticleSystem::Scale() const { return glm::length(Vec3(Host().WorldMatrix()[0])); }

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {Host().Position(), Host().Position()};
    Bounds bounds{particles_[0].position, particles_[0].position};
    for (const Particle& particle : particles_) bounds.Include({particle.position, particle.position});
    if (follows) bounds = Transformed(bounds, Host().WorldMatrix());
    // Takes the whole size where `Paint` reaches half of it, which leaves room for the corners of
    // a turned sprite: at size 1 they lie 0.71 out. A shrinking particle counts at its birth size.
    const float margin = size.y * std::max(growth, 1.f) * (facing == Facing::Motion ? stretch : 1) * Scale();
    return {bounds.min - margin, bounds.max + margin};
}

void ParticleSystem::Paint(Painter& painter) {
    const Mat4 space = follows ? Host().WorldMatrix() : Mat4(1);
    const glm::mat3& view = painter.Axes();
    const Vec3 across = facing == Facing::Flat ? Host().Right() : view[0];
    const Vec3 along = facing == Facing::Flat ? Host().Forward() : view[1];
    const float scale = Scale();
    for (const Particle& particle : particles_) {
        const float progress = particle.life > 0 ? particle.age / particle.life : 0;
        // Quick at first, as bursts and puffs grow.
        const float reach = particle.size * scale * Lerp(1, growth, progress * (2 - progress)) / 2;
        Vec3 center = space * Vec4(particle.position, 1), right, up;
        // `view[2]` points away from the camera, so subtracting it brings the sprite closer.
        center -= view[2] * (nearer * reach);
        if (facing == Facing::Motion) {
            const Vec3 heading = Normalized(Vec3(space * Vec4(particle.velocity, 0)));
            // Square to both the path and the view, so the strip turns about its path to show the
            // camera its broad side.
            right = Normalized(glm::cross(heading, view[2])) * reach;
            up = heading * reach * stretch;
        } else {
            const float sine = std::sin(glm::radians(particle.angle)), cosine = std::cos(glm::radians(particle.angle));
            right = (across * cosine + along * sine) * reach;
            up = (along * cosine - across * sine) * reach;
        }
        painter.AddSprite(shape, center, right, up, ColorAt(progress) * material.color, material.shader);
    }
}

void ParticleSystem::Describe(Fields& field) {
    Renderer::Describe(field);
    field("duration", duration);
    field("delay", delay);
    field("loop", loop);
    field("playsWhenEnabled", playsWhenEnabled);
    field("burst", burst);
    field("rate", rate);
    field("emitter", emitter);
    field("radius", radius);
    field("spread", spread);
    field("box", box);
    field("follows", follows);
    field("life", life);
    field("speed", speed);
    field("size", size);
    field("angle", angle);
    field("spin", spin);
    field("gravity", gravity);
    field("drag", drag);
    field("shape", shape);
    field("facing", facing);
    field("stretch", stretch);
    field("nearer", nearer);
    field("growth", growth);
    field("colors", colors);
}

}  // namespace engine
