/*
 * Sets world position, local position or local scale on a node, whole or one coordinate at a time.
 * Each public function picks one of three getter and setter pairs and an axis, and the shared
 * `Property` code does the work, including the check for a node that is gone.
 */
#include "framework/maths/extend_transform.hpp"

namespace Loomkit::ExtendTransform {
namespace {

using engine::Node;
using engine::Vec3;

struct Property {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);

    // The one guard on writing: whole and single-axis setters both end here.
    void Set(Target node, Vec3 value) const {
        if (node) (*node.*set)(value);
    }

    // The setter takes a whole vector, so the current one is read, changed and written back: axis
    // 1 with 5 turns (1, 2, 3) into (1, 5, 3). For a node that is gone the zero vector is only a
    // filler, which `Set` discards.
    void SetAxis(Target node, int axis, float value) const {
        Vec3 whole = node ? (*node.*get)() : Vec3();
        whole[axis] = value;
        Set(node, whole);
    }
};

constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kLocalScale{&Node::LocalScale, &Node::SetLocalScale};

}  // namespace

void SetPositionX(Target t, float newX) { kPosition.SetAxis(t, 0, newX); }
void SetPositionY(Target t, float newY) { kPosition.SetAxis(t, 1, newY); }
void SetPositionZ(Target t, float newZ) { kPosition.SetAxis(t, 2, newZ); }
void SetPosition(Target t, float x, float y, float z) { kPosition.Set(t, {x, y, z}); }

void SetLocalPositionX(Target t, float newX) { kLocalPosition.SetAxis(t, 0, newX); }
void SetLocalPositionY(Target t, float newY) { kLocalPosition.SetAxis(t, 1, newY); }
void SetLocalPositionZ(Target t, float newZ) { kLocalPosition.SetAxis(t, 2, newZ); }
void SetLocalPosition(Target t, float x, float y, float z) { kLocalPosition.Set(t, {x, y, z}); }

void SetLocalScaleX(Target t, float scaleX) { kLocalScale.SetAxis(t, 0, scaleX); }
void SetLocalScaleY(Target t, float scaleY) { kLocalScale.SetAxis(t, 1, scaleY); }
void SetLocalScaleZ(Target t, float scaleZ) { kLocalScale.SetAxis(t, 2, scaleZ); }
// One number serves all three axes, so the scale becomes uniform.
void SetLocalScale(Target t, float scale) { kLocalScale.Set(t, Vec3(scale)); }

}  // namespace Loomkit::ExtendTransform
