#pragma once

#include "engine/core/single.hpp"
#include "engine/scene/node.hpp"
#include "game/base/resources/resources_manager.hpp"

namespace nightreap {

/// Where skills get what they fire or hold. Each request makes a new object, which the caller places.
class ItemPool : public engine::Single<ItemPool> {
public:
    /// Empty when there is no such template.
    Ref<Node> Search(const std::string& name) const {
        const Ref<Node> item = ResourcesManager::Instance().InstantiateSummon(name, Vec3(1));
        if (item) item->name = name;
        return item;
    }
};

}  // namespace nightreap
