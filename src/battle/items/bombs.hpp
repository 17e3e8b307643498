#pragma once

#include "battle/items/base_act_item.hpp"

namespace nightreap {

/// A grenade, lobbed onto the ground `range` ahead, where it bursts.
class Explosion final : public BaseActItem {
private:
    void OnStart() override;
    Routine Lob(Vec3 targetPos);
};

/// Lies until something that is not of its own side touches it.
class Mines final : public BaseActItem {
public:
    void WhenEntered(engine::Collider& other) override;
};

/// Bursts when its fuse has run out.
class Timing final : public BaseActItem {
private:
    void OnStart() override { After(static_cast<float>(setCd), &Timing::MinHit); }
    void MinHit() { Explode(); }
    void Dispose() override;
};

}  // namespace nightreap
