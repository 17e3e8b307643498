#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Asks how many of a stack are meant.
class InPutNumWin final : public BaseWindow {
public:
    InPutNumWin() { isModle = true; }

    void Initialize() override;
    void ShowData(Shared<EquipVO> item);
    /// Reports the count and closes, or says what is wrong with it.
    void OnOK();

    void Describe(engine::Fields& field) override;

    SelNumDelegateEvent OnSelNumDelegateEvent;

private:
    Ref<Node> OKBtn;
    Ref<Node> CancleBtn;
    Ref<ui::TextField> txtNum;
    Ref<ui::Label> labLimit;
    Shared<EquipVO> equipVO;
};

}  // namespace nightreap
