#pragma once

#include "engine/scene/node.hpp"

/// Sets single coordinates of a node's transform. Each does nothing for a node that is gone.
namespace Loomkit::ExtendTransform {

using Target = engine::Ref<engine::Node>;

void SetPositionX(Target t, float newX);
void SetPositionY(Target t, float newY);
void SetPositionZ(Target t, float newZ);
void SetPosition(Target t, float x, float y, float z);

void SetLocalPositionX(Target t, float newX);
void SetLocalPositionY(Target t, float newY);
void SetLocalPositionZ(Target t, float newZ);
void SetLocalPosition(Target t, float x, float y, float z);

void SetLocalScaleX(Target t, float scaleX);
void SetLocalScaleY(Target t, float scaleY);
void SetLocalScaleZ(Target t, float scaleZ);
void SetLocalScale(Target t, float scale);

}  // namespace Loomkit::ExtendTransform
