#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// A parameter that takes a node or any component on it, by reference or by `Ref`. A dead or empty one throws.
class AnyNode {
public:
    AnyNode(Node& node) : node_(node) {}
    AnyNode(const Component& component) : node_(component.Host()) {}
    template <class T>
    AnyNode(const Ref<T>& object) : AnyNode(*object) {}

    Node& operator*() const { return node_; }
    Node* operator->() const { return &node_; }

private:
    Node& node_;
};

}  // namespace engine::ui
