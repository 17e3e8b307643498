#pragma once

#include "engine/scene/component.hpp"

namespace nightreap {

/// Marks what a floating tip never covers while it is shown, such as the title of a fight's result: the tip makes way
/// for the widgets on and below this node.
class ClearOfTips final : public engine::Component {
public:
    /// Those on shown nodes.
    static std::vector<Ref<ClearOfTips>> Shown();

private:
    void WhenCreated() override;
};

}  // namespace nightreap
