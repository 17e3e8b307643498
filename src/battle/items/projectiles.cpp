/*
 * Moves bullets and thrown things in a straight line and settles what a contact does to them.
 * OnStart fixes the starting point, EachStep flies on from it and ends the flight at the range,
 * and the subclasses' contact handlers may end it sooner. A handler first filters by tag, then
 * shows an impact and deals the damage. Range end and contact both finish in Dispose.
 */
#include "battle/items/projectiles.hpp"

#include "battle/effects/effect_manager.hpp"
#include "battle/skills/step_tools.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/fields.hpp"

namespace nightreap {
namespace {

constexpr const char* kFleshImpact = "guaiwuzhongdan";
constexpr const char* kWallImpact = "fangwuzhongdan";
constexpr const char* kGroundImpact = "dimianzhongdan";

}  // namespace

REGISTER_COMPONENT(SimpleBullet);
REGISTER_COMPONENT(JTLBullet);
REGISTER_COMPONENT(JJQBullet);
REGISTER_COMPONENT(SprayPoison);
REGISTER_COMPONENT(SDQBullet);
REGISTER_COMPONENT(Rugby);
REGISTER_COMPONENT(HJT);

void Projectile::OnStart() {
    startPos = Host().Position();
    // A kinematic body without gravity is moved by EachStep alone, not by forces.
    auto& body = GetOrAdd<engine::RigidBody>();
    body.useGravity = false;
    body.isKinematic = true;
}

void Projectile::EachStep() {
    Host().Translate(engine::kForward * speed * engine::Time::Delta());
    // The move comes before the test, so the last step can overshoot: at range 9 and 2 units a
    // step, the flight ends at 10.
    if (glm::distance(startPos, Host().Position()) < range) return;
    OnRangeEnd();
    Dispose();
}

bool Projectile::Ignores(const Node& other) const {
    return other.HasTag(ownerTag) || other.HasTag(Tags::BULLET) || other.HasTag(Tags::DEATH);
}

void SimpleBullet::WhenEntered(engine::Collider& other) {
    // Set even for a contact that is ignored, so a later exit counts only if nothing was entered
    // before.
    isTouch = true;
    if (!Ignores(other.Host())) OnTrigger(other.Host());
}

void SimpleBullet::WhenExited(engine::Collider& other) {
    // SprayPoison inherits this handler but sets isEnter instead of isTouch, hence the two flags.
    if (!isTouch && !isEnter && !Ignores(other.Host())) OnTrigger(other.Host());
}

void SimpleBullet::OnTrigger(Node& other) {
    if (!other.HasTag(Tags::PROPS)) ShowImpact(other.HasTag(enmenyTag) ? kFleshImpact : kWallImpact);
    Damage(other);
    Dispose();
}

void SimpleBullet::OnRangeEnd() { ShowImpact(kGroundImpact); }

void JJQBullet::OnTrigger(Node& other) {
    if (other.HasTag(enmenyTag)) {
        ShowImpact(kFleshImpact);
    } else if (!other.HasTag(Tags::PROPS)) {
        ShowImpact(kWallImpact);
        Dispose();
    }
    Damage(other);
}

void JJQBullet::OnRangeEnd() { ShowImpact(kWallImpact); }

void SprayPoison::WhenEntered(engine::Collider& other) {
    // The tag test comes first, so an ignored contact does not use up the single hit.
    if (Ignores(other.Host()) || std::exchange(isEnter, true)) return;
    if (IsNamed(effectName)) ShowImpact(effectName);
    Damage(other.Host());
    Dispose();
}

void SDQBullet::WhenEntered(engine::Collider& other) {
    if (Ignores(other.Host())) return;
    if (other.Host().HasTag(enmenyTag)) ShowImpact(kFleshImpact);
    Damage(other.Host());
    Dispose();
}

void SDQBullet::Dispose() {
    // Runs for a hit and for the end of the range alike.
    EffectManager::Instance().PushEffect(effect);
    Projectile::Dispose();
}

void SDQBullet::Describe(engine::Fields& field) {
    Projectile::Describe(field);
    field("effect", effect);
}

void Rugby::WhenEntered(engine::Collider& other) {
    if (!other.Host().HasTag(Tags::PLAYER) || std::exchange(isEnter, true)) return;
    if (IsNamed(effectName)) EffectManager::Instance().ShowEffect(Host().Position(), effectName);
    Damage(other.Host());
    Dispose();
}

void HJT::WhenEntered(engine::Collider& other) {
    // Bullets and things tagged DEATH set it off too, as Ignores is not asked.
    if (other.Host().HasTag(ownerTag)) return;
    Dispose();
    const Vec3 at = Host().Position();
    ShowBurst({at.x, 0, at.z}, Host().Forward());
    HitArea();
}

}  // namespace nightreap
