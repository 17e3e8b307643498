/*
 * Builds a window from its UI template, keeps it current while it is shown, and plays its
 * entrance. `Show` and `Hide` register and remove the same two handlers, for the user's data and
 * the language. The `DoAnimation` overloads end in `PlayAnimation`, which fills in the start
 * values left open and then scales the node, moves it, or does both.
 */
#include "app/windows/basic_window.hpp"

#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "framework/assets/resource_loader.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/config/shell_tables.hpp"
#include "framework/screen/adaptation_manager.hpp"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr int kClickSound = 1001;
constexpr float kEntranceTime = 0.1f;
constexpr float kLargeScale = 5;

bool IsZero(Vec2 offset) { return engine::NearlyEqual({offset, 0}, {}); }
bool IsOne(Vec3 scale) { return engine::NearlyEqual(scale, Vec3(1)); }

// Half the real size: for 1920 by 1080, `LeftToRight` starts at x -960 and `ButtomToUp` at y -540.
// The scaling kinds get 0, which means no move.
Vec2 StartOffsetOf(Exhibition exhb) {
    const Vec2 edge = AdaptationManager::RealSize() / 2.0f;
    switch (exhb) {
        case Exhibition::LeftToRight: return {-edge.x, 0};
        case Exhibition::RightToLeft: return {edge.x, 0};
        case Exhibition::UpToButtom: return {0, edge.y};
        case Exhibition::ButtomToUp: return {0, -edge.y};
        default: return {};
    }
}

Vec3 StartScaleOf(Exhibition exhb) {
    return Vec3(exhb == Exhibition::SmallToLarge ? 0 : exhb == Exhibition::LargeToSmall ? kLargeScale : 1);
}

}  // namespace

void BasicWindow::Init(int type) {
    Panel = LoadUI(ViewName());
    BaseWindowView::Init(type);
}

void BasicWindow::Show() {
    BaseWindowView::Show();
    // Changes made while the window was hidden reached no handler, so both refreshes run once by
    // hand.
    OnChangeLanguage();
    OnRefreshUserData();
    Gold::Handler::Add({this, &BasicWindow::OnRefreshUserData});
    LanguageManager::Handler::Add({this, &BasicWindow::OnChangeLanguage});
}

void BasicWindow::Hide() {
    BaseWindowView::Hide();
    Gold::Handler::Remove({this, &BasicWindow::OnRefreshUserData});
    LanguageManager::Handler::Remove({this, &BasicWindow::OnChangeLanguage});
}

Ref<Node> BasicWindow::LoadUI(const std::string& uiName) {
    const Shared<const engine::Template> source = ResourceLoader::LoadUITemplate(uiName);
    if (!source) throw Error("The bundles have no UI template \"{}\"", uiName);
    Node& copy = engine::Instantiate(*source);
    copy.name = uiName;
    return copy;
}

void BasicWindow::PlayClickSound() { SoundManager::Instance().Play(SoundConfig::Instance().GetDataById(kClickSound)); }

void BasicWindow::ResetUI(Node& uiTrans, std::string name) {
    uiTrans.SetLocalPose({}, Quat(1, 0, 0, 0), Vec3(1));
    uiTrans.name = std::move(name);
}

void BasicWindow::DoAnimation(Node& trans, Vec2 from, Vec3 scale, Exhibition exhb) {
    PlayAnimation(trans, from, scale, exhb, kEntranceTime);
}

void BasicWindow::PlayAnimation(Node& trans, Vec2 from, Vec3 scale, Exhibition exhb, float time) {
    // Given values win over the kind: an offset of (100, 0) with `SmallToLarge` plays a move as
    // well as a scale from 0.
    if (IsZero(from)) from = StartOffsetOf(exhb);
    if (IsOne(scale)) scale = StartScaleOf(exhb);

    tween::Options options{
        .time = time, .space = tween::Space::Local, .onComplete = {this, &BasicWindow::MoveComplete}};
    if (!IsOne(scale)) {
        trans.SetLocalScale(scale);
        tween::ScaleTo(trans, Vec3(1), options);
        // When both tweens play, only the scale reports the end, so `MoveComplete` does not run
        // twice.
        options.onComplete = nullptr;
    }
    if (!IsZero(from)) tween::MoveFrom(trans, {from, 0}, options);
}

}  // namespace Tolvane
