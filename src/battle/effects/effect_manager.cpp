/*
 * Finds or makes the effect for a name, then places and plays it. World effects live in dict, one
 * for each name, so showing one again moves and restarts it. Pooled effects are in listDict only
 * while free: a request takes one out and PushEffect puts it back.
 */
#include "battle/effects/effect_manager.hpp"

#include <algorithm>

#include "game/base/resources/resources_manager.hpp"

namespace nightreap {
namespace {

Ref<Node> Instantiate(const std::string& name) {
    const Ref<Node> effect = ResourcesManager::Instance().InstantiateEffect(name, Vec3(1));
    if (!effect) return {};
    // PushEffect finds the pool by this name, so it must stay as it is.
    effect->name = name;
    effect->GetOrAdd<BasicEffect>();
    return effect;
}

Ref<Node> Play(Ref<Node> effect, Vec3 worldPos, Vec3 front) {
    if (effect) effect->Get<BasicEffect>()->Play(worldPos, front);
    return effect;
}

}  // namespace

Ref<Node> EffectManager::ShowEffect(Vec3 worldPos, const std::string& name, Vec3 front, bool isWorld) {
    return Play(isWorld ? WorldEffect(name) : PooledEffect(name), worldPos, front);
}

Ref<Node> EffectManager::CreateEffect(Vec3 worldPos, const std::string& name, Vec3 front) {
    return Play(Instantiate(name), worldPos, front);
}

Ref<Node> EffectManager::WorldEffect(const std::string& name) {
    // A missing template is remembered too, so that it is reported once.
    const auto [entry, isNew] = dict.try_emplace(name);
    if (isNew) entry->second = Instantiate(name);
    return entry->second;
}

Ref<Node> EffectManager::PooledEffect(const std::string& name) {
    // Creates the name's entry even when nothing is free. PushEffect relies on that, as it ignores
    // names without one.
    std::vector<Ref<Node>>& free = listDict[name];
    std::erase_if(free, [](const Ref<Node>& effect) { return !effect; });
    if (free.empty()) return Instantiate(name);
    const Ref<Node> effect = free.front();
    free.erase(free.begin());
    return effect;
}

void EffectManager::StopEffect(const std::string& name) {
    // A name not shown before is instantiated here and left stopped.
    if (const Ref<Node> effect = WorldEffect(name)) effect->Get<BasicEffect>()->Stop();
}

void EffectManager::PushEffect(Ref<Node> effect) {
    const auto entry = effect ? listDict.find(effect->name) : listDict.end();
    if (entry == listDict.end()) return;
    std::vector<Ref<Node>>& free = entry->second;
    // An effect pushed twice is kept once; otherwise two requests would share one object.
    if (std::ranges::find(free, effect) == free.end()) free.push_back(effect);
}

void EffectManager::Clean() {
    // A world effect whose object went with its scene would otherwise still be found by name, and
    // never be made again.
    dict.clear();
    listDict.clear();
}

}  // namespace nightreap
