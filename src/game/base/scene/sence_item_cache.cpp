/*
 * Empties the two-level cache, swapping each map out before its objects are destroyed, so code run
 * by Destroy finds it empty.
 */
#include "game/base/scene/sence_item_cache.hpp"

#include "game/base/character/sence_object.hpp"

namespace QelGameBaseScene {

void SenceItemCache::CacheL2::Unload() {
    for (const Item& item : std::exchange(items, {}).Values()) {
        if (item) item->Destroy();
    }
}

void SenceItemCache::Unload() {
    for (auto& [type, cache] : std::exchange(caches, {})) cache.Unload();
}

}  // namespace QelGameBaseScene
