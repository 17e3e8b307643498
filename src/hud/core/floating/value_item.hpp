#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// A counter that swells and pops "+n" when it changes. Its owner writes the number and wires the button.
class ValueItem final : public engine::Component {
public:
    void ValueChangeEffct(int value);

    void Describe(engine::Fields& field) override;

    Ref<ui::Sprite> icon;
    Ref<ui::Label> labValue;
    Ref<ui::Label> labPop;
    Ref<Node> btnAdd;

private:
    void WhenCreated() override;

    void ValueChangeEffectEnd();
};

}  // namespace nightreap
