/*
 * Creates effects, sounds and actors by name or table id. An effect id is resolved to its row,
 * whose columns feed the second `Play`; that one starts the sound, takes a node from the pool and
 * lets its `ParticleBehaviour` time the return. Sounds take a pooled speaker in the same way. UI
 * effects are instantiated directly, so nothing here returns them to the pool and their holder has
 * to destroy them.
 */
#include "framework/effects/effect_util.hpp"

#include "framework/assets/resource_loader.hpp"
#include "framework/config/shell_tables.hpp"
#include "framework/log/debug_print.hpp"
#include "framework/runtime/pool.hpp"
#include "framework/screen/screen_behaviours.hpp"

namespace Loomkit {
namespace {

constexpr const char* kMissingResource = "资源不存在 => {0}";

// Depth repeats the height: (3, 2) becomes (3, 2, 2).
Vec3 InPlane(Vec2 position) { return {position, position.y}; }

Ref<Node> PooledModel(std::string_view resName) {
    const Ref<Node> model = Pool::Instantiate(ResourceLoader::LoadModel(resName));
    if (!model) engine::LogError(kMissingResource, resName);
    return model;
}

}  // namespace

Ref<ParticleBehaviour> Effect::Util::Play(int effectId, Vec2 position, Ref<Node> parent) {
    const Shared<EffectData> row = EffectConfig::Instance().GetDataById(effectId);
    if (!row) {
        engine::LogError("EffectData is null => {0}", effectId);
        return {};
    }
    // The column holds the enumerator's number: 0 is `Program`, 1 `Art`, 2 `Plan`. The duration
    // counts for `Plan` alone.
    return Play(row->Res, position, parent, row->SoundId, static_cast<DestroyType>(row->DestroyType), row->Duration);
}

Ref<ParticleBehaviour> Effect::Util::Play(std::string_view res, Vec2 position, Ref<Node> parent, int soundId,
                                          DestroyType destroyType, float duration) {
    // The sound comes before the check of `res`, so a row without a resource can still be heard.
    // It also plays when the effect cannot be created.
    if (soundId > 0) AudioUtil::Play(soundId);
    const Ref<Node> effect = res.empty() ? nullptr : Create(res, position, parent);
    if (!effect) return {};
    // Sets the scale afresh, whatever an earlier use left on the pooled node.
    effect->SetLocalScale(Vec3(1));
    auto& particles = effect->GetOrAdd<ParticleBehaviour>();
    particles.Play(destroyType, duration);
    return particles;
}

Ref<Node> Effect::Util::Create(std::string_view resName, Vec2 position, Ref<Node> parent) {
    const Ref<Node> effect = Pool::Instantiate(ResourceLoader::LoadEffect(resName));
    if (!effect) {
        engine::LogError("特效不存在 => {0}", resName);
        return {};
    }
    // The parent comes first, since the position is meant in its space.
    effect->SetParent(parent);
    effect->SetLocalPosition(InPlane(position));
    return effect;
}

void AudioUtil::Play(int soundId) {
    if (soundId == 0) return;
    const Shared<SoundData> row = SoundConfig::Instance().GetDataById(soundId);
    if (!row) return engine::LogError("SoundData is null => {0}", soundId);
    const Ref<Node> speaker = Pool::Instantiate(ResourceLoader::LoadModel("AudioObject"));
    if (!speaker) return;
    SoundManager::Instance().Play(row, speaker);
    // Has to follow the sound manager's call: `StartPlay` reads the clip from the speaker's source
    // to learn when it ends, and gives the node back at once if there is none.
    speaker->Get<AudioBehaviour>()->StartPlay();
}

Ref<Node> ActorUtil::Create(std::string_view resName, Vec2 position, Vec3 scale) {
    const Ref<Node> actor = PooledModel(resName);
    if (!actor) return {};
    actor->SetLocalPosition(InPlane(position));
    actor->SetLocalScale(scale);
    return actor;
}

void ActorUtil::PreCreate(std::string_view resName) { Pool::Push(PooledModel(resName)); }

Ref<Node> UIEffectUtil::Create(std::string_view resPath, Ref<Node> parent, Vec3 scale) {
    return Create(resPath, parent, {}, scale);
}

Ref<Node> UIEffectUtil::Create(std::string_view resPath, Ref<Node> parent, Vec3 position, Vec3 scale) {
    const Ref<Node> effect = CreateUnscaled(resPath, parent, position, scale);
    // The one difference from `CreateUnscaled`: this component is added for narrow screens.
    if (effect) effect->GetOrAdd<UIParticleScale>();
    return effect;
}

Ref<Node> UIEffectUtil::CreateUnscaled(std::string_view resPath, Ref<Node> parent, Vec3 position, Vec3 scale) {
    const Shared<const engine::Template> source = ResourceLoader::LoadUIEffect(resPath);
    if (!source) {
        DebugPrint::LogError(fmt::format(kMissingResource, resPath));
        return {};
    }
    Node& effect = engine::Instantiate(*source);
    effect.SetParent(parent);
    effect.SetLocalPosition(position);
    effect.SetLocalScale(scale);
    return effect;
}

}  // namespace Loomkit
