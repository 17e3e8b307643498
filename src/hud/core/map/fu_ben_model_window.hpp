#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

using SelFuBenModelDelegateEvent = Handler<int>;

/// Lets the player pick one of the difficulties that a city has open.
class FuBenModelWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;

    /// Difficulties above `openLevel` are greyed out, and `sel` is ticked.
    void SetData(int openLevel, int sel);
    void OnSelectModle(Ref<Node> button);

    void Describe(engine::Fields& field) override;

    SelFuBenModelDelegateEvent OnSelFuBenModel;

private:
    Ref<ui::Label> labMesssage;
    std::vector<Ref<Node>> modelList;
    int curSel = 0;
};

}  // namespace nightreap
