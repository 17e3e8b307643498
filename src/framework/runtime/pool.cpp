#include "framework/runtime/pool.hpp"

namespace Loomkit {
namespace {

Ref<Node> Activated(Node& node) {
    node.SetActive(true);
    return node;
}

}  // namespace

Ref<Node> Pool::Instantiate(const Shared<const engine::Template>& obj) {
    if (!obj) return {};
    const Ref<Node> idle = Take(obj->nodes.at(0).name);
    return Activated(idle ? *idle : engine::Instantiate(*obj));
}

Ref<Node> Pool::Instantiate(Ref<Node> obj) {
    if (!obj) return {};
    const Ref<Node> idle = Take(obj->name);
    return Activated(idle ? *idle : engine::Clone(*obj));
}

void Pool::Push(Ref<Node> obj) {
    if (!obj) return;
    obj->SetParent({});
    obj->SetActive(false);
    Instance()._dict[obj->name].push_back(obj);
}

Ref<Node> Pool::Take(const std::string& name) {
    std::deque<Ref<Node>>& idle = Instance()._dict[name];
    while (!idle.empty()) {
        const Ref<Node> node = idle.front();
        idle.pop_front();
        // A level load destroys idle nodes along with the rest.
        if (node && !node->IsLeaving()) return node;
    }
    return {};
}

}  // namespace Loomkit
