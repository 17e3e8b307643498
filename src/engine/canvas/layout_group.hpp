#pragma once

#include <array>

#include "engine/scene/component.hpp"

namespace engine::canvas {

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    void Describe(Fields& field);
};

/// The size that a child asks for in a row or column; without one it keeps its own.
class LayoutElement final : public Component {
public:
    Vec2 preferredSize;

    void Describe(Fields& field) override;
};

enum class Flow { Vertical, Horizontal };

constexpr auto NamesOf(Flow) { return std::array{"vertical", "horizontal"}; }

/// Lines up the active children from the top left, and grows or shrinks along its flow to hold them.
class LayoutGroup : public Component {
public:
    Flow flow = Flow::Vertical;
    Padding padding;
    Vec2 spacing;

    void Arrange();
    void Describe(Fields& field) override;

private:
    /// How many children stand side by side across the flow.
    virtual int Abreast() const { return 1; }
    virtual Vec2 SizeOf(const Node& child) const;
};

/// A layout of equal cells, in a fixed number of columns (rows, when it flows sideways).
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    int constraintCount = 1;

    void Describe(Fields& field) override;

private:
    int Abreast() const override { return std::max(constraintCount, 1); }
    Vec2 SizeOf(const Node&) const override { return cellSize; }
};

}  // namespace engine::canvas
