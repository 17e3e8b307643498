#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "engine/physics/volume.hpp"

// For the sources of this folder only: no other sees Bullet.
namespace engine {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform TransformOf(const Volume& volume) {
    const Quat& turn = volume.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(volume.center));
}

/// A volume's form, without its place, as Bullet wants it. It needs no heap, so queries make one as they go.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) : form_(volume) {
        if (volume.isBox) {
            shape_ = &storage_.emplace<btBoxShape>(ToBullet(volume.halfSize));
        } else {
            shape_ = &storage_.emplace<btCapsuleShape>(volume.radius, 2 * volume.halfSize.y);
        }
    }
    BulletShape(const BulletShape&) = delete;

    btConvexShape* Get() const { return shape_; }

    /// Sizes come out of a world matrix, so they tremble a little when a node turns.
    bool Fits(const Volume& volume) const {
        constexpr float kTremble = 1e-3f;
        return form_.isBox == volume.isBox && std::abs(form_.radius - volume.radius) < kTremble &&
               glm::distance(form_.halfSize, volume.halfSize) < kTremble;
    }

private:
    Volume form_;
    std::variant<std::monostate, btBoxShape, btCapsuleShape> storage_;
    btConvexShape* shape_;
};

}  // namespace engine
