#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/fwd.hpp"
#include "engine/vocabulary.hpp"

namespace nightreap {

/// A small text about a changed value that removes itself. Whoever makes it fills, places and moves it.
class SmallTip final : public engine::Component {
public:
    void Describe(engine::Fields& field) override;

    Ref<ui::Label> labMessage;

private:
    void WhenStarted() override;

    void Destory() { Host().Destroy(); }
};

}  // namespace nightreap
