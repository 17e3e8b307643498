/*
 * Gives each kind of drop its pickup effect, sound and shown number. The ordinary kinds show their
 * effect and then let DropItem::OnTouch remove and collect them through the DropManager. The box
 * is removed without collecting, and the trial drops go past the manager to the current scene. The
 * three percentage kinds also hold back their particles on creation.
 */
#include "battle/drops/drop_kinds.hpp"

#include "battle/drops/drop_manager.hpp"
#include "battle/maths/percent.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

constexpr const char* kCoinBurst = "jinbibz";
constexpr int kCoinSound = 1120;
constexpr int kBonusSound = 1121;
constexpr int kGoodsSound = 1123;
constexpr int kTrialTakenSound = 1141;
constexpr int kTrialDroppedSound = 1177;

Shared<PlayerBaseVo> Collector() { return RoleManager::Instance().roleBaseInfo(); }

}  // namespace

REGISTER_COMPONENT(Gold);
REGISTER_COMPONENT(ActItem);
REGISTER_COMPONENT(XueBaoItem);
REGISTER_COMPONENT(DefItem);
REGISTER_COMPONENT(GoodsItem);
REGISTER_COMPONENT(CashItem);
REGISTER_COMPONENT(DropBox);
REGISTER_COMPONENT(DropWeapon);
REGISTER_COMPONENT(DropSkillBox);

void Gold::OnTouch(Vec3 point) {
    ShowPickup(point, kCoinBurst, kCoinSound);
    DropItem::OnTouch(point);
}

void ActItem::WhenCreated() {
    // Silences the particles at once; they start after 0.8 seconds, when the pop-up of 0.6 is
    // over.
    SetParticle("GJbuff/shangsheng");
    DropItem::WhenCreated();
}

// The item's number is a percentage of the player's attack: 10 with an attack of 200 shows 20.
// DropManager::moreAct works out the bonus in the same way, so the two must change together.
int ActItem::count() const { return PercentOf(DropItem::count(), Collector()->attack()); }

void ActItem::OnTouch(Vec3 point) {
    ShowPickup(point, "GJbuffbz", kBonusSound);
    DropItem::OnTouch(point);
}

void XueBaoItem::WhenCreated() {
    SetParticle("xuebao/shangsheng");
    DropItem::WhenCreated();
}

// Matches the health that DropManager::AddDropArr gives for this type.
int XueBaoItem::count() const { return PercentOf(DropItem::count(), Collector()->maxHp()); }

void XueBaoItem::OnTouch(Vec3 point) {
    ShowPickup(point, "xuebaobz", kBonusSound);
    DropItem::OnTouch(point);
}

void DefItem::WhenCreated() {
    SetParticle("FYbuff/shangsheng");
    DropItem::WhenCreated();
}

int DefItem::count() const { return PercentOf(DropItem::count(), Collector()->def()); }

void DefItem::OnTouch(Vec3 point) {
    ShowPickup(point, "FYbuffbz", kBonusSound);
    DropItem::OnTouch(point);
}

void GoodsItem::OnTouch(Vec3 point) {
    ShowPickup(point, kCoinBurst, kGoodsSound);
    DropItem::OnTouch(point);
}

void CashItem::OnTouch(Vec3 point) {
    ShowPickup(point, "zuanshibz", kCoinSound);
    DropItem::OnTouch(point);
}

void DropBox::OnTouch(Vec3 point) {
    ShowPickup(point, kCoinBurst, kCoinSound);
    DropManager::Instance().RemoveDropItem(id, false);
}

void TrialDrop::WhenCreated() {
    // Leaves out DropItem::WhenCreated, which would start the flight to the player.
    PopUp();
    PlaySound(kTrialDroppedSound, Host());
}

void TrialDrop::OnTouch(Vec3 point) {
    // A drop that is already going may be touched again; without this check its trial entry would
    // be given twice.
    if (IsLeaving()) return;
    ShowPickup(point, kCoinBurst, kTrialTakenSound);
    CurrentScene()->TryWeaponDrop(dataId);
    Host().Destroy();
}

}  // namespace nightreap
