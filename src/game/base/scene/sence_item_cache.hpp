#pragma once

#include "engine/vocabulary.hpp"
#include "game/base/scene/object_guid.hpp"

namespace nightreap {
class SenceObject;
}

namespace QelGameBaseScene {

/// A scene's objects by type and id. Adding stores nothing: the scene's character maps hold the objects instead.
class SenceItemCache {
public:
    using Item = engine::Ref<nightreap::SenceObject>;

    /// The objects of one type.
    struct CacheL2 {
        bool AddItem(Item) { return true; }
        bool RemoveItem(int id) { return items.Remove(id); }
        bool ContainsItem(int id) const { return items.Contains(id); }
        Item TryGetItem(int id) const { return items.Get(id); }
        /// Destroys the objects and forgets them.
        void Unload();

        engine::OrderedMap<int, Item> items;
    };

    /// Made when missing.
    CacheL2& GetLevel2Cache(int itemType) { return caches[itemType]; }

    bool AddItem(Item) { return false; }
    bool RemoveItem(Common::ObjectGuid id) { return GetLevel2Cache(id.Type()).RemoveItem(id.Id()); }
    bool ContainsItem(Common::ObjectGuid id) { return GetLevel2Cache(id.Type()).ContainsItem(id.Id()); }
    /// Empty when there is none.
    Item TryGetItem(Common::ObjectGuid id) { return GetLevel2Cache(id.Type()).TryGetItem(id.Id()); }
    void Unload();

private:
    engine::OrderedMap<int, CacheL2> caches;
};

}  // namespace QelGameBaseScene
