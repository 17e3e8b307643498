/*
 * Asks how many of an item to use and passes the number to OnSelNumDelegateEvent. ShowData must
 * come first with a real item, since its `num` is both the limit shown and the one OnOK checks.
 */
#include "hud/core/boxes/in_put_num_win.hpp"

#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(InPutNumWin);

void InPutNumWin::Initialize() {
    SetCaptions(*this, {{"Anchor/CancleBtn/Label", "LABLE_88"},
                        {"Anchor/labMessage", "LABLE_89"},
                        {"Anchor/OkBtn/Label", "LABLE_90"}});
    ui::OnClick(CancleBtn, {this, &InPutNumWin::OnClose});
    ui::OnClick(OKBtn, {this, &InPutNumWin::OnOK});
}

void InPutNumWin::ShowData(Shared<EquipVO> item) {
    equipVO = std::move(item);
    txtNum->SetValue("1");
    labLimit->SetText(fmt::format("1-{}", equipVO->num));
}

void InPutNumWin::OnOK() {
    // Text that is not a number becomes 0 and so fails the same check as a typed 0 or a negative
    // number.
    const int count = engine::TryParseInt(txtNum->value()).value_or(0);
    if (count < 1) return AlertMessageTip(TextOf("ILLGAL_INPUT"));
    // With `num` at 5, entering 6 shows a tip and leaves the window open for another try, while 5
    // is accepted.
    if (count > equipVO->num) return AlertMessageTip(TextOf("SALE_MAX_NUM", {{"#", equipVO->num}}));
    OnSelNumDelegateEvent(count);
    Close();
}

void InPutNumWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("OKBtn", OKBtn);
    field("CancleBtn", CancleBtn);
    field("txtNum", txtNum);
    field("labLimit", labLimit);
}

}  // namespace nightreap
