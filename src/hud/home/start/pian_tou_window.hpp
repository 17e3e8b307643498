#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The opening story: each tap slides the next picture in, and the last one closes it.
class PianTouWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnNext();

    void Describe(engine::Fields& field) override;

    DelegateEvent PianTouEndDelegateEvent;

private:
    std::vector<Ref<Node>> textureArr;
    size_t index = 0;
};

}  // namespace nightreap
