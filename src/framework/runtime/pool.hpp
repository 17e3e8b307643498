#pragma once

#include <deque>
#include <map>

#include "engine/scene/template.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

/// Idle nodes, kept by name to be used again.
class Pool final : public Singleton<Pool> {
public:
    /// The longest-idle node of that name, or else a new copy; active, and for the caller to place.
    static Ref<Node> Instantiate(const Shared<const engine::Template>& obj);
    static Ref<Node> Instantiate(Ref<Node> obj);
    static void Push(Ref<Node> obj);
    /// Forgets the idle nodes without destroying them.
    static void Clear() { Instance()._dict.clear(); }

private:
    static Ref<Node> Take(const std::string& name);

    std::map<std::string, std::deque<Ref<Node>>> _dict;
};

}  // namespace Loomkit
