#pragma once

#include "battle/effects/basic_effect.hpp"
#include "engine/core/single.hpp"

namespace nightreap {

/// Hands out effects by the name of their template: the scene's one shared object of that name (a world effect), or
/// one from a pool. A missing template gives none.
class EffectManager : public engine::Single<EffectManager> {
public:
    /// Places and plays it. Give a pooled one back with `PushEffect`.
    Ref<Node> ShowEffect(Vec3 worldPos, const std::string& name, Vec3 front = {}, bool isWorld = true);
    /// A new object, playing and never pooled.
    Ref<Node> CreateEffect(Vec3 worldPos, const std::string& name, Vec3 front);
    /// Stops a world effect.
    void StopEffect(const std::string& name);
    /// Frees a pooled effect for the next request, without stopping it.
    void PushEffect(Ref<Node> effect);
    /// Forgets the objects, which go with their scene.
    void Clean();

private:
    Ref<Node> WorldEffect(const std::string& name);
    Ref<Node> PooledEffect(const std::string& name);

    std::unordered_map<std::string, Ref<Node>> dict;
    /// The free objects of each name, the longest free first.
    std::unordered_map<std::string, std::vector<Ref<Node>>> listDict;
};

}  // namespace nightreap
