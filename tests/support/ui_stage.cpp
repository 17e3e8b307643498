/*
 * Builds small widget trees and drives them with simulated touches. Press, Move and Release each
 * change the input and then run one fixed frame so that the widgets see it; Tap and Drag are made
 * of these steps.
 */
#include "support/ui_stage.hpp"

#include "engine/core/time.hpp"
#include "engine/display/display.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"

namespace support {

using namespace engine;

UiStage::UiStage() : root_(Instantiate(*Template::Load("ui/Root"))) {}

Node& UiStage::Group(Node& parent, Vec2 at) {
    Node& node = Node::Create("group", parent);
    ui::Place(node, at.x, at.y);
    return node;
}

ui::Sprite& UiStage::Box(Node& parent, Vec2 at, Vec2 size) {
    auto& sprite = Group(parent, at).Add<ui::Sprite>();
    sprite.SetSprite("white");
    sprite.SetSize(size);
    ui::SetTouchArea(sprite, size);
    return sprite;
}

Node& UiStage::Open(const std::string& name) const { return ui::AddChild(root_, *Template::Load("ui/" + name)); }

// On a 1280 by 720 screen with 2 pixels per unit, {100, 50} becomes {840, 460}.
Vec2 UiStage::OnScreen(Vec2 point) { return ScreenSize() / 2.f + point * ui::PixelsPerUnit(); }

void UiStage::Press(Vec2 point, int finger) {
    Input::Instance().PressTouch(finger, OnScreen(point));
    Loop::RunFrame(Time::kFixedStep);
}

void UiStage::Move(Vec2 point, int finger) {
    Input::Instance().MoveTouch(finger, OnScreen(point));
    Loop::RunFrame(Time::kFixedStep);
}

void UiStage::Release(int finger) {
    Input::Instance().ReleaseTouch(finger);
    Loop::RunFrame(Time::kFixedStep);
}

void UiStage::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiStage::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Press has already covered the start, so the count begins at 1 and the last step lands
    // exactly on `to`: 0 to 100 in four frames gives 25, 50, 75, 100.
    for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
}

}  // namespace support
