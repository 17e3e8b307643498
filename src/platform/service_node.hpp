#pragma once

#include "engine/scene/component.hpp"

namespace Loomkit {

/// Puts a service's variant on a new node that survives level loads.
template <class Variant>
Variant& AddServiceNode(std::string name) {
    engine::Node& node = engine::Node::Create(std::move(name));
    node.KeepAcrossLevels();
    return node.GetOrAdd<Variant>();
}

}  // namespace Loomkit
