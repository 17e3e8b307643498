#pragma once

#include <memory>
#include <vector>

#include "engine/render/light_map.hpp"

namespace engine {

class Scenery;

/// The lighting, lamps and scenery that stand now, and the light map that they make together.
class LevelLights {
public:
    template <class T>
    void Add(T& member) {
        std::get<std::vector<T*>>(members_).push_back(&member);
        map_.reset();
    }

    template <class T>
    void Remove(T& member) {
        std::erase(std::get<std::vector<T*>>(members_), &member);
        map_.reset();
    }

    Atmosphere CurrentAtmosphere() const;
    /// After any change, this makes the map anew and lights all scenery by it.
    const LightMap& Map();

private:
    std::tuple<std::vector<Lighting*>, std::vector<Lamp*>, std::vector<Scenery*>> members_;
    std::unique_ptr<LightMap> map_;
};

}  // namespace engine
