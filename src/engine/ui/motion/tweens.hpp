#pragma once

#include <array>

#include "engine/ui/any_node.hpp"

namespace engine::ui {

enum class Playback { Once, Loop, PingPong };

constexpr auto NamesOf(Playback) { return std::array{"once", "loop", "pingPong"}; }

/// A linear change over time that goes on at time scale 0. It plays while enabled and disables itself at its end.
class Tween : public Component {
public:
    float duration = 1;
    float delay = 0;
    Playback playback = Playback::Once;

    /// Plays from the beginning. With no duration and no delay it has ended on return.
    void Restart();

    void Describe(Fields& field) override;

protected:
    virtual void Apply(float progress) = 0;

private:
    void EachFrame() override;
    void Advance(float seconds);

    float elapsed_ = 0;
};

template <class Value>
class TweenOf : public Tween {
public:
    Value from{}, to{};

    void Describe(Fields& field) override;

protected:
    virtual void Set(Value value) = 0;

private:
    void Apply(float progress) final { Set(progress < 1 ? Lerp(from, to, progress) : to); }
};

class PositionTween final : public TweenOf<Vec3> {
    void Set(Vec3 position) override { Host().SetLocalPosition(position); }
};

class ScaleTween final : public TweenOf<Vec3> {
    void Set(Vec3 scale) override { Host().SetLocalScale(scale); }
};

class RotationTween final : public TweenOf<Vec3> {
    void Set(Vec3 degrees) override { Host().SetLocalEuler(degrees); }
};

class AlphaTween final : public TweenOf<float> {
    void Set(float alpha) override;
};

class ColorTween final : public TweenOf<Color> {
    void Set(Color color) override;
};

/// Each starts from the current local value and replaces the node's tween of its kind; 0 seconds is at once. They work
/// on 3D nodes too. Set `delay`, `playback` or `from` on the result.
PositionTween& MoveTo(AnyNode node, Vec3 position, float seconds);
ScaleTween& ScaleTo(AnyNode node, Vec3 scale, float seconds);
ScaleTween& ScaleTo(AnyNode node, float scale, float seconds);
AlphaTween& FadeTo(AnyNode node, float alpha, float seconds);
ColorTween& TintTo(AnyNode node, Color color, float seconds);

/// Leaves the node as it is now.
void StopTweens(AnyNode node);

}  // namespace engine::ui
