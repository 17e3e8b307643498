#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.hpp"
#include "engine/core/shared.hpp"

namespace engine {

/// How far a bone is from its rest pose. Clips hold such differences, so models of any build can share them.
struct BoneOffset {
    Vec3 move;
    Quat turn{1, 0, 0, 0};
    Vec3 scale{1};

    void BlendToward(const BoneOffset& other, float weight);
};

/// The keys of one property, in rising order of time.
template <class Value>
struct Keys {
    std::vector<float> times;
    std::vector<Value> values;

    void Add(float time, Value value) {
        times.push_back(time);
        values.push_back(value);
    }
};

/// One keyframed movement of bones that are found by name.
struct AnimationClip {
    struct Track {
        std::string bone;
        Keys<Vec3> moves;
        Keys<Quat> turns;
        Keys<Vec3> scales;

        BoneOffset Sample(float time) const;
    };

    std::string name;
    float length = 0;
    bool loops = false;
    std::vector<Track> tracks;

    /// The clip named "MODEL:CLIP". Empty, and logged once, when there is none.
    static Shared<const AnimationClip> Load(std::string_view name);

    /// Where in the clip it is after playing for that long: wrapped round when it loops, else held at the end.
    float TimeAfter(float seconds) const;
};

}  // namespace engine
