#pragma once

#include <optional>
#include <vector>

#include "engine/input/keys.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Lets keys stand in for a finger: it touches its node while one of `keys` is down, and drags from there while a
/// direction key is. The game sees an ordinary touch.
class KeyFinger final : public Component {
public:
    std::vector<Key> keys;
    std::vector<Key> up, down, left, right;
    /// How far the direction keys drag, as a share of the screen's height.
    float reach = 0.15f;

    void Describe(Fields& field) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void FollowKeys();
    void Lift();

    std::optional<int> touchId_;
    Vec2 origin_;
};

}  // namespace engine
