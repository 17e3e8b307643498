#pragma once

#include <functional>
#include <vector>

#include "engine/scene/field_value.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

/// What the indices in stored references stand for.
struct FieldLinks {
    std::vector<Object*> nodes, components;
};

/// Sets a component's described fields from stored values. A value that does not fit its field is passed over.
void ApplyFields(Component& component, const std::vector<FieldValue>& values, const FieldLinks& links);

/// The values of a component's described fields. What they refer to is added to `links`.
std::vector<FieldValue> CaptureFields(Component& component, FieldLinks& links);

}  // namespace engine
