#include "hud/core/boxes/alert_win.hpp"

#include "hud/core/boxes/message_room.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kButtonX = 100;
constexpr float kButtonY = -95;
/// The widths that a message takes in turn when it does not fit the template's room: the first with the most height
/// given, the others as high as the screen allows. The widest still fits a screen of 1280 units.
constexpr engine::Vec2 kMiddleRoom{640, 240};
constexpr float kWideRoom = 800, kWidestRoom = 1040;

}  // namespace

REGISTER_COMPONENT(AlertWin);

void AlertWin::Initialize() {
    SetCaption(Host().At("Anchor/Label"), "LABLE_147");
    SetCaption(Messsage, "LOADING");
    templateRoom_ = room_ = Messsage->size();
    buttonY_ = kButtonY;
    SetCaption(OKBtn->At("Label"), "BTNOK");
    SetCaption(CancleBtn->At("Label"), "BTNCANCEL");
    ui::OnClick(OKBtn, {this, &AlertWin::OnOK});
    ui::OnClick(CancleBtn, {this, &AlertWin::OnCancle});
}

void AlertWin::SetType(AlertMessageType type) {
    _type = type;
    if (type == AlertMessageType::TIP) return;
    const bool canCancel = type == AlertMessageType::OKAndCancel;
    ui::Show(OKBtn);
    ui::Place(OKBtn, canCancel ? -kButtonX : 0, buttonY_);
    ui::Show(CancleBtn, canCancel);
    ui::Place(CancleBtn, kButtonX, buttonY_);
}

void AlertWin::SetMessage(std::string_view text) {
    Node& anchor = Host().At("Anchor");
    // The box grows both ways from its middle, so the title plate that sticks out above needs as much room below.
    const float frame =
        ui::At<ui::Sprite>(anchor, "plate").size().y - room_.y + ui::At<ui::Sprite>(anchor, "titlePlate").size().y;
    const float tallest = TallestRoom(frame);
    const engine::Vec2 rooms[] = {templateRoom_, kMiddleRoom, {kWideRoom, tallest}, {kWidestRoom, tallest}};
    Resize(FitMessage(*Messsage, text, rooms));
}

void AlertWin::Resize(engine::Vec2 room) {
    const engine::Vec2 grown = room - room_;
    room_ = room;
    Messsage->SetSize(room);
    // Lines that run across a larger box read more easily from one edge.
    const bool isLarger = room != templateRoom_;
    Messsage->SetPivot(isLarger ? engine::ui::Side::Left : engine::ui::Side::Center);
    Messsage->Host().SetLocalPosition({isLarger ? -room.x / 2 : 0, Messsage->Host().LocalPosition().y, 0});
    Node& anchor = Host().At("Anchor");
    for (const char* plate : {"plate", "shadow"}) {
        auto& sprite = ui::At<ui::Sprite>(anchor, plate);
        sprite.SetSize(sprite.size() + grown);
    }
    // The box grows both ways from its middle: the title rides its top edge, the stripe and the buttons its bottom
    // one, and the text, whose top stays below the title, keeps its middle.
    const auto shift = [&](Node& node, float by) {
        node.SetLocalPosition(node.LocalPosition() + engine::Vec3(0, by, 0));
    };
    for (const char* title : {"titlePlate", "Label"}) shift(anchor.At(title), grown.y / 2);
    shift(anchor.At("stripe"), -grown.y / 2);
    buttonY_ -= grown.y / 2;
    SetType(_type);
}

void AlertWin::OnStart() {
    BaseWindow::OnStart();
    ShowOnTop();
}

void AlertWin::OnOK() {
    OnOKEvent();
    Close();
}

void AlertWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("Messsage", Messsage);
    field("OKBtn", OKBtn);
    field("CancleBtn", CancleBtn);
}

}  // namespace nightreap
