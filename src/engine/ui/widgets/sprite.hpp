#pragma once

#include <string>

#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

/// The direction in which a partly filled sprite grows. The round ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

constexpr auto NamesOf(Fill) { return std::array{"right", "left", "up", "down", "clockwise", "anticlockwise"}; }

/// A picture from the atlases, by name. One that has a border is sliced in nine. With no size it has its own; with
/// one side given it keeps its proportions.
class Sprite : public Widget {
public:
    /// An empty name draws nothing; so does an unknown one, which is logged once.
    const std::string& spriteName() const { return name_; }
    void SetSprite(std::string_view name);
    static bool Exists(std::string_view name);

    /// The share that is drawn, kept within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    void SetFill(Fill fill) { Change(fill_, fill); }

    /// Whether the border keeps its size when the sprite is stretched. It does unless told.
    void SetSliced(bool sliced) { Change(sliced_, sliced); }

    void Draw(Shape& shape) const override;
    void Describe(Fields& field) override;

protected:
    void WhenCreated() override;
    Vec2 Measure(Vec2 asked) const override;

private:
    std::string name_;
    Fill fill_ = Fill::Right;
    float fillAmount_ = 1;
    bool sliced_ = true;
    /// Leaves out the middle slice, which saves filling what is clear or covered anyway.
    bool hollow_ = false;
    bool tiled_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine::ui
