/*
 * Shows a message for three seconds and then closes by itself, with a frame stretched to suit the
 * text.
 */
#include "hud/core/boxes/tip_win.hpp"

#include "hud/core/boxes/message_room.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kReadingSeconds = 3;

}  // namespace

REGISTER_COMPONENT(TipWin);

void TipWin::SetMessage(std::string_view text) {
    Node& frame = Host().At("frame");
    const engine::Vec2 room = Messsage->size();
    // What the plate needs beyond the label, measured before FitMessage resizes the label: a plate
    // of 200 around a label of 120 gives 80.
    const float around = ui::At<ui::Sprite>(frame, "plate").size().y - room.y;
    const engine::Vec2 rooms[] = {room, {room.x, TallestRoom(around)}};
    // The text keeps its middle, and the frame grows both ways around it.
    const float grown = FitMessage(*Messsage, text, rooms).y - room.y;
    // A text that fits the first room gives a growth of zero, and both sprites keep their size.
    for (const char* part : {"plate", "shadow"}) {
        auto& sprite = ui::At<ui::Sprite>(frame, part);
        sprite.SetSize(sprite.size() + engine::Vec2(0, grown));
    }
}

void TipWin::OnStart() {
    BaseWindow::OnStart();
    After(kReadingSeconds, &TipWin::HideClose);
}

void TipWin::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("Messsage", Messsage);
}

}  // namespace nightreap
