#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/any_node.hpp"

namespace engine::ui {

class Panel;

enum class Axis { Vertical, Horizontal };

constexpr auto NamesOf(Axis) { return std::array{"vertical", "horizontal"}; }

/// Scrolls by moving its own node while the clip of its panel stays put. It is dragged by its clip and by whatever
/// takes touches inside it, glides on when let go and springs back from beyond its content's ends.
class ScrollView final : public Component {
public:
    Axis axis = Axis::Vertical;
    /// Raised when the finger lets go after a drag, before the view glides or springs back.
    Event<> dragFinished;

    Panel& panel() const;

    /// Shows the start of the content, at once.
    void ResetPosition();
    /// Moves the node by that much, at once and wherever that leads.
    void MoveBy(Vec3 offset);
    /// Comes back from beyond the content's ends, if it is there.
    void KeepWithinBounds(bool atOnce);

    /// In UI units a second along its axis.
    float speed() const { return speed_; }
    /// Ends gliding and springing.
    void Stop();

    /// Told by the touch router. The drag is a distance in the world.
    void Hold(bool held);
    void Drag(Vec3 worldDelta);

    void Describe(Fields& field) override;

private:
    void WhenCreated() override { FitTouchArea(); }
    void EachFrame() override;
    void AfterFrame() override { FitTouchArea(); }

    Vec3 Direction() const;
    /// The moves that would show the start and the end of the content.
    std::pair<float, float> MovesToEnds() const;
    /// The move that would bring it back within its content; 0 when it is there.
    float Overshoot() const;
    void FitTouchArea();

    float speed_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
    bool dragged_ = false;
    /// The finger came down on a glide.
    bool caught_ = false;
};

/// Makes drags on its node scroll a view that the node does not lie in.
class DragScroll final : public Component {
public:
    Ref<ScrollView> scrollView;

    void Describe(Fields& field) override;
};

/// Makes drags on the node scroll that view.
void DragScrolls(AnyNode node, Ref<ScrollView> view);

}  // namespace engine::ui
