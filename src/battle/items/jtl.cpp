#include "battle/items/jtl.hpp"

#include <algorithm>

#include "battle/items/item_pool.hpp"
#include "engine/scene/fields.hpp"
#include "game/base/hubs.hpp"

namespace nightreap {
namespace {

/// The share of its life between two target searches.
constexpr float kSearchShare = 0.1f;

}  // namespace

REGISTER_COMPONENT(JTL);

void JTL::OnStart() {
    Repeat(0, time / static_cast<float>(std::max(number, 1)), &JTL::Shut);
    Repeat(time * kSearchShare, time * kSearchShare, &JTL::FindTarget);
}

void JTL::Shut() {
    if (++shots >= number) Dispose();

    const Ref<Node> callObj = ItemPool::Instance().Search("JTLzd");
    if (!callObj) return;
    callObj->SetPosition(Host().Position());
    callObj->LookAt(Host().Position() + Host().Forward());
    BaseActItem& bullet = *callObj->Get<BaseActItem>();
    bullet.attacker = attacker;
    bullet.SetSkillVO(skillVO());
    bullet.range = range;
    // Or an arena opponent's turret would shoot its owner in the back.
    bullet.enmenyTag = enmenyTag;
    bullet.ownerTag = ownerTag;
}

void JTL::FindTarget() { DelegateWeapon::Instance().RunFindTarget(); }

void JTL::Dispose() {
    CancelAllCalls();
    BaseActItem::Dispose();
}

}  // namespace nightreap
