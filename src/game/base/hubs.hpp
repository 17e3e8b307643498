/*
 * Five shared hubs relay calls between senders and listeners. A listener passes a handler to an
 * `Add` method, a sender calls the matching `Run` method, and the hub raises the private event
 * behind the two. The events are independent of each other, even within one hub. The `Run` methods
 * return nothing, so an answer has to come back by another way, and the hubs themselves keep no
 * record of what was sent.
 */
#pragma once

#include "engine/core/single.hpp"
#include "game/base/events.hpp"

// The hubs let windows and battle objects talk without knowing each other. Subscribe with
// `Hub::Instance().AddX({this, &Window::Method})`.
namespace nightreap {

/// Joins the bag window, the player panel, the polish window and the weapon windows.
class DelegateBagWindow : public engine::Single<DelegateBagWindow> {
public:
    using VoidChangeType = Handler<>;
    using VoidSelWeaponInBag = Handler<Shared<EquipVO>>;
    using VoidSelWeaponOnBody = Handler<Shared<EquipVO>>;
    using Delegate1 = Handler<int>;
    using DelegateHideBagWindow = Handler<>;
    using DelegateShowBagWindow = Handler<>;
    using DelegateClickItem = Handler<Shared<EquipVO>>;

    // Several handler types in this class are the same type under different names, such as
    // `VoidChangeType` and `DelegateHideBagWindow`. The compiler therefore accepts a handler added
    // to the wrong event, so check the method's name and not only its type.
    void AddToChangeType(const VoidChangeType& handler) { changeType.Add(handler); }
    void RemoveToChangeType(const VoidChangeType& handler) { changeType.Remove(handler); }
    void RunChangeType() { changeType(); }

    void AddToSelInBag(const VoidSelWeaponInBag& handler) { selInBag.Add(handler); }
    // Pairs with `AddToSelInBag`; the names of the two differ by more than the verb.
    void RemoveInSelInBag(const VoidSelWeaponInBag& handler) { selInBag.Remove(handler); }
    void RunSelInBag(const Shared<EquipVO>& item) { selInBag(item); }

    // Listeners receive the record whichever form of `RunSelOnBody` was called. It can be empty
    // when an id matched nothing, so test it before use.
    void AddToSelOnBody(const VoidSelWeaponOnBody& handler) { selectOnBody.Add(handler); }
    void RemoveToSelOnBody(const VoidSelWeaponOnBody& handler) { selectOnBody.Remove(handler); }
    void RunSelOnBody(const Shared<EquipVO>& item) { selectOnBody(item); }
    /// Raises the event with the owned item of that id, or with none.
    void RunSelOnBody(int id);

    void AddToWREquip(const Delegate1& handler) { delegate1.Add(handler); }
    void RemoveToWREquip(const Delegate1& handler) { delegate1.Remove(handler); }
    // Passes on the bare id, unlike `RunSelOnBody`, so a listener that needs the item looks it up
    // itself.
    void RunWREquip(int id) { delegate1(id); }

    // Hiding and showing are two separate events, and the hub doesn't track whether the window is
    // open. Two calls of `RunHideWin` in a row raise the event twice, so listeners should bear a
    // repeat.
    void AddHideWin(const DelegateHideBagWindow& handler) { hideWin.Add(handler); }
    void RemoveHideWin(const DelegateHideBagWindow& handler) { hideWin.Remove(handler); }
    void RunHideWin() { hideWin(); }

    void AddShowWin(const DelegateShowBagWindow& handler) { showWin.Add(handler); }
    void RemoveShowWin(const DelegateShowBagWindow& handler) { showWin.Remove(handler); }
    void RunShowWin() { showWin(); }

    // Carries the same kind of record as `selInBag` and `selectOnBody`, but its listeners hear
    // only `RunClickItem`. A window that needs both clicks and selections subscribes to each.
    void AddClickItem(const DelegateClickItem& handler) { clickItem.Add(handler); }
    void RemoveClickItem(const DelegateClickItem& handler) { clickItem.Remove(handler); }
    void RunClickItem(const Shared<EquipVO>& vo) { clickItem(vo); }

private:
    Event<> changeType;
    Event<Shared<EquipVO>> selInBag;
    Event<Shared<EquipVO>> selectOnBody;
    Event<int> delegate1;
    Event<> hideWin;
    Event<> showWin;
    Event<Shared<EquipVO>> clickItem;
};

/// Joins the dungeon message panel, a boss's birth and the battle scene.
class DelegateFuben : public engine::Single<DelegateFuben> {
public:
    using CloseFuben = Handler<>;
    using DeleBossAppear = Handler<bool>;

    void AddToClose(const CloseFuben& handler) { closeFuben.Add(handler); }
    void RemoveClose(const CloseFuben& handler) { closeFuben.Remove(handler); }
    void RunClose() { closeFuben(); }

    void AddToAppear(const DeleBossAppear& handler) { bossAppear.Add(handler); }
    void RemoveAppear(const DeleBossAppear& handler) { bossAppear.Remove(handler); }
    // The hub gives the flag no meaning of its own, so sender and listeners must agree on it.
    void RunAppear(bool b) { bossAppear(b); }

private:
    Event<> closeFuben;
    Event<bool> bossAppear;
};

/// Tells the skill window where a dragged skill icon was dropped.
class DelegateSkill : public engine::Single<DelegateSkill> {
public:
    using DelegateChangeSkill = Handler<int, Vec3>;

    void AddChangeSkillFun(const DelegateChangeSkill& handler) { changeSkill.Add(handler); }
    void RemoveChangeFun(const DelegateChangeSkill& handler) { changeSkill.Remove(handler); }
    // Skill id first, then the drop position. The hub neither checks nor converts the position, so
    // both sides must use the same coordinate space.
    void RunChangeSkill(int skillid, Vec3 vec3) { changeSkill(skillid, vec3); }

private:
    Event<int, Vec3> changeSkill;
};

/// Carries the messages about a guild's buildings and members.
class DelegateSociaty : public engine::Single<DelegateSociaty> {
public:
    using UpgradeBuild = Handler<Shared<SociatySuperviseVO>>;
    using SelectMember = Handler<Shared<MemberVO>>;

    // The record goes to the listeners unchecked, so a sender that may hold an empty one should
    // test it before calling `RunUpBuild`.
    void AddUpBuild(const UpgradeBuild& handler) { upgradeBuilder.Add(handler); }
    void RemoveUpBuild(const UpgradeBuild& handler) { upgradeBuilder.Remove(handler); }
    void RunUpBuild(const Shared<SociatySuperviseVO>& vo) { upgradeBuilder(vo); }

    void AddSelectMM(const SelectMember& handler) { selectmm.Add(handler); }
    void RemoveSelectMM(const SelectMember& handler) { selectmm.Remove(handler); }
    void RunSelectMM(const Shared<MemberVO>& vo) { selectmm(vo); }

private:
    Event<Shared<SociatySuperviseVO>> upgradeBuilder;
    Event<Shared<MemberVO>> selectmm;
};

/// Lets a turret ask the player's character to look for a new target.
class DelegateWeapon : public engine::Single<DelegateWeapon> {
public:
    using DelegateFindTarget = Handler<>;

    void AddFindTarget(const DelegateFindTarget& handler) { findtarget.Add(handler); }
    void RemoveFindTarget(const DelegateFindTarget& handler) { findtarget.Remove(handler); }
    // Names neither the turret nor a target: the listener makes its own choice, and the caller
    // learns nothing of the result.
    void RunFindTarget() { findtarget(); }

private:
    Event<> findtarget;
};

}  // namespace nightreap
