#pragma once

#include "engine/scene/routine.hpp"
#include "engine/vocabulary.hpp"

namespace engine {
class Animator;
}

namespace nightreap {

class Character;

/// A character's weapon, which decides how the character is animated.
class BaseWeapon {
public:
    virtual ~BaseWeapon() = default;

    /// Gives the holder the animator controller that goes with this weapon.
    virtual void Initialize(Character& holder);
    virtual void OnLoad() {}
    virtual Ref<Node> InstantiateWeapon(const std::string& name);
    virtual void UnLoad() { OnStopFire(); }
    virtual void OnStartFire(bool /*isClient*/) {}
    virtual void OnFiring() {}
    virtual void OnStopFire() {}

    void SetAnimatorController(const std::string& name);
    Ref<Character> GetSingleTarget() const { return {}; }
    /// The routine ends with the owner.
    engine::RoutineId StartRoutine(Routine routine) const;

    Ref<Character> owner;
    Ref<Node> WeaponGo;
    Ref<Node> spawnPoint;
    /// For the player, the kind of gun.
    int Id = 0;
    float attack_frequency = 1;
    std::string aniControllerName;
    int CurBullet = 0;
    int TotalBullet = 0;

protected:
    Ref<engine::Animator> _animator;
};

/// The weapon factory. The battle gives the scene switcher one that knows the game's guns.
class WeaponManager {
public:
    virtual ~WeaponManager() = default;

    virtual Shared<BaseWeapon> GetWeaponById(int /*id*/) const { return {}; }
    /// The name of the animator controller for a kind of gun; empty to keep the current one.
    virtual std::string GetAnimationControll(int /*type*/, int /*sex*/) const { return {}; }
};

}  // namespace nightreap
