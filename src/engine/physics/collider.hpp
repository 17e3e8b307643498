#pragma once

#include "engine/physics/volume.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// A shape that bodies bump into, queries find and touches hit. It moves with the `RigidBody` of its own node; with
/// none it stays where its node is put. On an interface layer it only answers queries, and costs nothing else.
class Collider : public Component {
public:
    /// In the node's own space, as are the sizes.
    Vec3 center;
    /// False for doors and the like, which the level's navigation mesh leaves out.
    bool blocksNavigation = true;

    /// A trigger stops nothing. It and what it meets get `WhenEntered` and `WhenExited`, if either has a body.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { trigger_ = trigger; }

    /// Its shape on a node with that world matrix.
    virtual Volume VolumeAt(const Mat4& world) const = 0;
    Volume WorldVolume() const { return VolumeAt(Host().WorldMatrix()); }
    Bounds WorldBounds() const { return WorldVolume().WorldBounds(); }
    std::optional<Contact> Raycast(const Ray& ray, float maxDistance) const;

    /// Its sizes as one value, by which a change is noticed.
    virtual Vec3 Dimensions() const = 0;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool trigger_ = false;
};

/// A box; one of no depth is a rectangle that rays still hit.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    Volume VolumeAt(const Mat4& world) const override;
    Vec3 Dimensions() const override { return size; }
    void Describe(Fields& field) override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    Volume VolumeAt(const Mat4& world) const override;
    Vec3 Dimensions() const override { return Vec3(radius); }
    void Describe(Fields& field) override;
};

/// An upright capsule; the height includes its caps.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 1;

    Volume VolumeAt(const Mat4& world) const override;
    Vec3 Dimensions() const override { return {radius, height, radius}; }
    void Describe(Fields& field) override;
};

}  // namespace engine
