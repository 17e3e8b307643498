/*
 * Stores each pose relative to the parent and builds world matrices when they are asked for. A
 * change of pose marks the node and its descendants as moved, and the next read of a world matrix
 * refreshes the parents first. World rotation and scale are worked out by walking up the parents
 * instead.
 */
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace engine {

void Node::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == position_ && rotation == rotation_ && scale == scale_) return;
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    MarkMoved();
}

void Node::SetLocalPosition(Vec3 position) { SetLocalPose(position, rotation_, scale_); }
// Normalised because `ToLocal` undoes a rotation by its conjugate, which is the inverse of a unit
// quaternion only. `SetLocalPose` takes rotations as they are.
void Node::SetLocalRotation(Quat rotation) { SetLocalPose(position_, glm::normalize(rotation), scale_); }
void Node::SetLocalScale(Vec3 scale) { SetLocalPose(position_, rotation_, scale); }

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // The outermost parent is undone first. At position 10 with scale 2 and no rotation, an outer
    // 16 becomes 6 and then 3.
    const Vec3 outer = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(rotation_) * (outer - position_);
    // A window that grows from scale 0 must not turn its children's places into NaN.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

void Node::MarkMoved() {
    // The descendants of a marked node are all marked already.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->MarkMoved();
}

void Node::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
                     Vec4(position_, 1));
    // Refreshing the parent here keeps the rule that an unmarked node has no marked parent, on
    // which the early return in `MarkMoved` relies.
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    moved_ = false;
    ++moveStamp_;
}

}  // namespace engine
