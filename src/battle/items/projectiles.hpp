#pragma once

#include "battle/items/base_act_item.hpp"

namespace nightreap {

/// Base of the items that fly straight ahead until a contact or their range ends them.
class Projectile : public BaseActItem {
protected:
    void OnStart() override;
    virtual void OnRangeEnd() {}
    /// Whether bullets pass through it: their own side, other bullets and drops.
    bool Ignores(const Node& other) const;

private:
    void EachStep() override;

    Vec3 startPos;
};

/// Hurts the first thing it meets.
class SimpleBullet : public Projectile {
public:
    void WhenEntered(engine::Collider& other) override;
    /// A bullet that has entered nothing hits what it leaves.
    void WhenExited(engine::Collider& other) override;

protected:
    virtual void OnTrigger(Node& other);
    void OnRangeEnd() override;

private:
    bool isTouch = false;
};

/// A turret's bullet.
class JTLBullet final : public SimpleBullet {};

/// A sniper's bullet, which goes on through enemies and props.
class JJQBullet final : public SimpleBullet {
private:
    void OnTrigger(Node& other) override;
    void OnRangeEnd() override;
};

/// A gob of acid, which shows its own splash.
class SprayPoison final : public SimpleBullet {
public:
    void WhenEntered(engine::Collider& other) override;
};

/// A shotgun's pellet, which leaves no mark on walls or the ground.
class SDQBullet final : public Projectile {
public:
    void WhenEntered(engine::Collider& other) override;
    void Describe(engine::Fields& field) override;

    /// Goes back to the effect pool when the pellet ends.
    Ref<Node> effect;

private:
    void Dispose() override;
};

/// What a monster throws. It passes through everything but the player's side.
class Rugby final : public Projectile {
public:
    void WhenEntered(engine::Collider& other) override;
};

/// A rocket, which bursts on the first thing it meets.
class HJT final : public Projectile {
public:
    void WhenEntered(engine::Collider& other) override;
};

}  // namespace nightreap
