/*
 * Keeps a title invisible from waking until 0.3 seconds after its start, then fades it in over one
 * second. The notice state may be set before the start, since OnStart applies the stored flag to
 * noticeGo again.
 */
#include "hud/core/floating/home_object_title.hpp"

#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr float kFadeDelay = 0.3f;
constexpr float kTitleFadeSeconds = 1;

}  // namespace

REGISTER_COMPONENT(HomeObjectTitle);

void HomeObjectTitle::OnAwake() {
    ui::SetAlpha(*this, 0);
    BaseWindow::OnAwake();
}

void HomeObjectTitle::OnStart() {
    ui::Show(noticeGo, _isNotice);
    BaseWindow::OnStart();
    After(kFadeDelay, &HomeObjectTitle::AlphaShow);
}

void HomeObjectTitle::AlphaShow() { ui::FadeTo(*this, 1, kTitleFadeSeconds); }

void HomeObjectTitle::SetIsNotice(bool isNotice) {
    _isNotice = isNotice;
    ui::Show(noticeGo, isNotice);
    ui::At<ui::ScaleTween>(*this).SetEnabled(isNotice);
    // The stopped tween may leave the title at a size in the middle of a pulse.
    if (!isNotice) Host().SetLocalScale(Vec3(1));
}

void HomeObjectTitle::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("txtTitle", txtTitle);
    field("noticeGo", noticeGo);
}

}  // namespace nightreap
