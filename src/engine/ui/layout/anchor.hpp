#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
class Camera;
}

namespace engine::ui {

/// Base of what depends on the screen's proportions: fits itself when enabled and whenever they change.
class ViewFitted : public Component {
protected:
    virtual void Fit(Vec2 view) = 0;
    void Refit();

private:
    void WhenEnabled() override { Refit(); }
    void EachFrame() override;

    Vec2 fittedView_;
};

/// Puts its node at a side of the screen. It takes the parent to be at the centre, so it slides and scales with a
/// window that comes in.
class Anchor final : public ViewFitted {
public:
    /// The camera whose screen is meant.
    Ref<Camera> camera;

    Side side() const { return side_; }
    void SetSide(Side side);

    void Describe(Fields& field) override;

private:
    void Fit(Vec2 view) override;

    Side side_ = Side::Center;
    Vec2 offset_;
};

/// Sizes its node's widget to the screen, less a padding.
class Stretch final : public ViewFitted {
public:
    Vec2 padding() const { return padding_; }
    void SetPadding(Vec2 padding);

    void Describe(Fields& field) override;

private:
    void Fit(Vec2 view) override;

    bool horizontal_ = true;
    bool vertical_ = true;
    Vec2 padding_;
};

}  // namespace engine::ui
