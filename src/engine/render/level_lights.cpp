/*
 * Builds the light map when it is first asked for after a change, from the lighting added last and
 * from the lamps and scenery now registered.
 */
#include "engine/render/level_lights.hpp"

#include "engine/render/scenery.hpp"

namespace engine {

Atmosphere LevelLights::CurrentAtmosphere() const {
    const auto& lightings = std::get<std::vector<Lighting*>>(members_);
    return lightings.empty() ? Atmosphere{} : lightings.back()->atmosphere;
}

const LightMap& LevelLights::Map() {
    if (map_) return *map_;
    std::vector<PointLight> lamps;
    for (const Lamp* lamp : std::get<std::vector<Lamp*>>(members_)) {
        lamps.push_back({lamp->Host().Position(), RgbOf(lamp->color) * lamp->intensity, lamp->range});
    }
    const auto& sceneries = std::get<std::vector<Scenery*>>(members_);
    std::vector<Mesh> placed;
    for (const Scenery* scenery : sceneries) placed.push_back(scenery->InWorld());

    map_ = std::make_unique<LightMap>(CurrentAtmosphere(), std::move(lamps), placed);
    // Relighting waits for the finished map, since scenery can shade other scenery; `placed[i]`
    // belongs to `sceneries[i]`.
    for (size_t i = 0; i < placed.size(); ++i) sceneries[i]->Relight(placed[i], *map_);
    return *map_;
}

}  // namespace engine
