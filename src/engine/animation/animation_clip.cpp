/*
 * Finds clips inside models and works out how far a bone is from rest at a given time. A track
 * samples its moves, turns and scales separately, each between the two keys around that time.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/core/log.hpp"
#include "engine/render/model.hpp"

namespace engine {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }

// Keys lie close together, where this is as good as a slerp and much cheaper.
Quat Between(Quat from, Quat to, float share) {
    // A quaternion and its negative are the same turn, so a negative dot product flips the sign to
    // go the shorter way round. The mix comes out shorter than 1, hence the normalize.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

template <class Value>
void SampleKeys(const Keys<Value>& keys, float time, Value& value) {
    if (keys.times.empty()) return;
    // The first key later than the time. With keys at 0, 1 and 2, time 1.25 gives next = 2 and a
    // share of 0.25. Since that key is strictly later than the one before it, the division below
    // is never by zero.
    const size_t next = std::upper_bound(keys.times.begin(), keys.times.end(), time) - keys.times.begin();
    if (next == 0 || next == keys.times.size()) {
        value = next == 0 ? keys.values.front() : keys.values.back();
        return;
    }
    const float share = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
    value = Between(keys.values[next - 1], keys.values[next], share);
}

}  // namespace

void BoneOffset::BlendToward(const BoneOffset& other, float weight) {
    *this = weight >= 1 ? other
                        : BoneOffset{Between(move, other.move, weight), Between(turn, other.turn, weight),
                                     Between(scale, other.scale, weight)};
}

BoneOffset AnimationClip::Track::Sample(float time) const {
    BoneOffset offset;
    SampleKeys(moves, time, offset.move);
    SampleKeys(turns, time, offset.turn);
    SampleKeys(scales, time, offset.scale);
    return offset;
}

Shared<const AnimationClip> AnimationClip::Load(std::string_view name) {
    const auto [model, clipName] = Model::LoadFor(name);
    if (!model) return nullptr;
    for (const auto& clip : model->clips) {
        if (clip->name == clipName) return clip;
    }
    LogOnce(LogLevel::Error, fmt::format("There is no clip \"{}\"", name));
    return nullptr;
}

float AnimationClip::TimeAfter(float seconds) const {
    if (length <= 0 || !std::isfinite(seconds)) return 0;
    // With a length of 2, 5 seconds wrap to 1 and -0.5 wraps to 1.5, so playing backwards loops
    // too.
    return loops ? seconds - length * std::floor(seconds / length) : std::clamp(seconds, 0.f, length);
}

}  // namespace engine
