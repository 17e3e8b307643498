#pragma once

#include <variant>

#include "engine/core/single.hpp"
#include "engine/vocabulary.hpp"

namespace engine {
class AudioClip;
class Texture;
}  // namespace engine

namespace nightreap {

/// Keeps loaded objects by name. A getter gives none for a missing name or an object of another kind.
class PoolUtils : public engine::Single<PoolUtils> {
public:
    using Pooled = std::variant<Shared<engine::Texture>, Ref<Node>, Shared<engine::AudioClip>>;

    /// Throws when the name is taken.
    void Add(const std::string& name, Pooled object) { _dict.Add(name, std::move(object)); }
    void Remove(const std::string& name) { _dict.Remove(name); }
    void Clean() { _dict.Clear(); }

    Shared<engine::Texture> GetTexture(const std::string& name) const { return Get<Shared<engine::Texture>>(name); }
    Ref<Node> GetNode(const std::string& name) const { return Get<Ref<Node>>(name); }
    Shared<engine::AudioClip> GetAudioClip(const std::string& name) const {
        return Get<Shared<engine::AudioClip>>(name);
    }

private:
    template <class Kind>
    Kind Get(const std::string& name) const {
        const Kind* object = std::get_if<Kind>(_dict.Find(name));
        return object ? *object : Kind();
    }

    OrderedMap<std::string, Pooled> _dict;
};

}  // namespace nightreap
