/*
 * Moves a drop through its life: a pop-up on creation, then a flight to the player, then removal
 * through the DropManager on touch. The steps are timed from creation, and followGo is the switch
 * for the flight: while it is empty, EachStep leaves the drop where it is.
 */
#include "battle/drops/drop_item.hpp"

#include "battle/drops/drop_manager.hpp"
#include "battle/effects/effect_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/character/character.hpp"
#include "game/base/scene/scene_manager.hpp"

namespace nightreap {
namespace {

constexpr float kPopUpSeconds = 0.6f;
constexpr float kFollowDelay = 0.7f;
constexpr float kFollowSpeed = 15;
constexpr float kDegreesPerFrame = 5;

}  // namespace

void DropItem::WhenCreated() {
    PopUp();
    // The pop-up takes 0.6 seconds and the flight starts at 0.7, so the tween and EachStep do not
    // both move the node.
    After(kFollowDelay, &DropItem::BeginFollow);
}

void DropItem::PopUp() {
    if (!Get<DropItemType>()) Host().Add<DropItemType>().classType = this;
    const Vec3 at = Host().Position();
    // The heights are absolute: whatever its own y, the drop rises from 1 to 2 and lands at 0.
    engine::tween::MoveAlong(Host(), {{at.x, 1, at.z}, {at.x, 2, at.z}, {at.x, 0, at.z}},
                             {.time = kPopUpSeconds, .ease = engine::tween::Ease::Linear});
}

void DropItem::SetParticle(std::string_view name) {
    const Ref<Node> node = Host().Find(name);
    particle = node ? node->Get<engine::ParticleSystem>() : nullptr;
    if (!particle) return;
    particle->playsWhenEnabled = false;
    particle->Stop();
    particle->Clear();
    After(DROPTIME, &DropItem::PlayParticle);
}

void DropItem::PlayParticle() {
    if (particle) particle->Play();
}

void DropItem::BeginFollow() {
    const Shared<GameScene> scene = CurrentScene();
    if (scene && scene->Player) followGo = scene->Player->Host();
}

void DropItem::EachStep() {
    if (!followGo) return;
    const float step = kFollowSpeed * engine::Time::Delta();
    // At 0.02 seconds a step this is 15 * 0.02 = 0.3 units, and MoveTowards does not overshoot the
    // player.
    Host().SetPosition(engine::MoveTowards(Host().Position(), followGo->Position(), step));
}

void DropItem::EachFrame() { Host().Rotate({0, kDegreesPerFrame, 0}); }

void DropItem::OnTouch(Vec3 /*point*/) {
    // Ends the flight, so that no later step moves a drop that has been taken.
    followGo = nullptr;
    DropManager::Instance().RemoveDropItem(id);
}

void DropItem::ShowPickup(Vec3 point, const std::string& effect, int soundId) {
    PlaySound(soundId, EffectManager::Instance().ShowEffect(point, effect));
}

}  // namespace nightreap
