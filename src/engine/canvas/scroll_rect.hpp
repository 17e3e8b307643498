#pragma once

#include <optional>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace engine::canvas {

class RectTransform;

/// Lets a finger slide the content, which hangs from the top left of this rectangle, and glide it on.
class ScrollRect final : public Component {
public:
    Ref<RectTransform> content;
    bool vertical = true;
    /// The share of its speed that the content keeps after a second.
    float decelerationRate = 0.135f;
    /// Raised after a frame in which the content moved, with `normalizedPosition`.
    Event<Vec2> onValueChanged;

    /// x runs from 0 at the left to 1 at the right, y from 1 at the top to 0 at the bottom.
    Vec2 normalizedPosition() const;
    /// Only the axis that it scrolls along counts.
    void SetNormalizedPosition(Vec2 position);

    void Describe(Fields& field) override;

private:
    void AfterFrame() override;

    /// How far the content has been scrolled from its start, and how far it can be.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    /// How far the finger that holds the content has scrolled it in this frame.
    std::optional<float> Pull();

    std::optional<int> finger_;
    float speed_ = 0;
    float reportedOffset_ = 0;
};

}  // namespace engine::canvas
