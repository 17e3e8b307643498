#include "hud/core/boxes/alert_win.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kButtonX = 100;
constexpr float kButtonY = -95;
/// The widths, with the most height at each, that a message takes in turn when it does not fit the template's room;
/// the last box still fits a screen of 1280 by 720, and what does not fit even there shrinks.
constexpr engine::Vec2 kLargerRooms[] = {{640, 240}, {800, 440}, {1040, 440}};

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
    Messsage->SetText(text);
    // With no height the text wraps at its own size and grows downward.
    const auto heightAt = [&](float width) {
        Messsage->SetSize(width, 0);
        return Messsage->PrintedSize().y;
    };
    engine::Vec2 room = templateRoom_;
    if (heightAt(room.x) > room.y) {
        room = std::end(kLargerRooms)[-1];
        for (const engine::Vec2 larger : kLargerRooms) {
            const float height = heightAt(larger.x);
            if (height > larger.y) continue;
            room = {larger.x, std::max(height, templateRoom_.y)};
            break;
        }
    }
    Resize(room);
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
