/*
 * Plays a row of pictures, moved on by taps anywhere on the window. All start off screen to the
 * right; OnNext slides the current one out to the left and the next one in.
 */
#include "hud/home/start/pian_tou_window.hpp"

#include "engine/display/display.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/audio/sound_type.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kStorySlideSeconds = 1.1f;

// Twice the screen width: at 1080 wide, a picture waits at 2160.
float OffScreen() { return 2 * engine::ScreenSize().x; }

}  // namespace

REGISTER_COMPONENT(PianTouWindow);

void PianTouWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/Anchor/btnNext/Label", "LABLE_288"}});
    for (const Ref<Node>& slide : textureArr) ui::Place(slide, OffScreen(), 0);
    ui::MoveTo(textureArr.at(0), {}, kStorySlideSeconds);
    ui::OnClick(*this, {this, &PianTouWindow::OnNext});
    PlaySound(SoundType::BG_PIANTOU, Host());
}

void PianTouWindow::OnNext() {
    // With three pictures, the third tap raises index to 3, announces the end and closes without
    // another slide.
    if (++index >= textureArr.size()) {
        PianTouEndDelegateEvent();
        return Close();
    }
    ui::MoveTo(textureArr[index - 1], {-OffScreen(), 0, 0}, kStorySlideSeconds);
    ui::Show(textureArr[index]);
    ui::MoveTo(textureArr[index], {}, kStorySlideSeconds);
}

void PianTouWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("textureArr", textureArr);
}

}  // namespace nightreap
