/*
 * Shows over a character's head and on its body what befalls it. `CreateOverhead` hangs a text
 * widget and a title with a blood bar under the HUD root, and the other methods work through the
 * references it stores. `ShowHit` drives the drifting numbers, the bar and the red tint, while
 * `ShowPText` feeds a timed queue of pop-ups. Without a HUD or a widget the overhead calls do
 * nothing, so tinting and buff effects still work.
 */
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout/follow_target.hpp"
#include "engine/ui/motion/tweens.hpp"
#include "engine/ui/shortcuts.hpp"
#include "engine/ui/tree.hpp"
#include "game/base/battle_kit.hpp"
#include "game/base/character/character.hpp"
#include "game/base/character/overhead.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/window_base.hpp"
#include "game/data/config/language_manager.hpp"

namespace nightreap {
namespace {

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kYellow = Color::Rgb(0xffeb04);
constexpr int kDamageSize = 45;
constexpr int kCriticalSize = 60;
constexpr float kTintSeconds = 0.2f;

constexpr float kFirstPopUpDelay = 0.1f;
constexpr float kPopUpInterval = 0.5f;
constexpr float kPopUpFlightSeconds = 3;

/// A new widget under the HUD root that stays over a point; empty when the HUD or its template is missing.
Ref<Node> HangOver(Node& point, const std::string& templateName) {
    // The root is tested first, so that no widget is created with nowhere to hang it.
    const Ref<Node> root = HUDRoot::go();
    const Ref<Node> widget = root ? ResourcesManager::Instance().InstantiateHUDObject(templateName) : nullptr;
    if (widget) ui::AddChild(root, widget).Add<ui::FollowTarget>().target = point;
    return widget;
}

/// Straight up, to the right or to the left, each about as often.
int DrawDrift() {
    // A draw of 29 gives 0, 30 gives 1 and 65 gives -1.
    const int draw = engine::Random::Range(1, 100);
    return draw < 30 ? 0 : draw < 65 ? 1 : -1;
}

// The tip starts at height -100 and takes three seconds to reach a random point between 100 and
// 150, up to 50 to either side, so that tips in a row spread out.
void LaunchPopUp(Node& parent, const std::string& text) {
    const Ref<Node> tip = ResourcesManager::Instance().InstantiateHUDObject("SmallTip");
    if (!tip) return;
    ui::Place(ui::AddChild(parent, tip), 0, -100);
    ui::SetText(tip, "labMessage", text);
    const int x = engine::Random::Range(-50, 50);
    const int y = engine::Random::Range(100, 150);
    ui::MoveTo(tip, Vec3(x, y, -500), kPopUpFlightSeconds);
}

}  // namespace

// Text and follower come from the same node, which lets `IsHeadOnScreen` test only the text before
// it uses both.
void Character::CreateOverhead(Node& headPoint) {
    if (const Ref<Node> texts = HangOver(headPoint, "HUDText")) {
        texts->name = fmt::format("HUDText_{}", Id);
        mHUDText = texts->Get<FloatingTextBase>();
        mHUDTextFollow = texts->Get<ui::FollowTarget>();
    }
    if (const Ref<Node> title = HangOver(headPoint, "HeadTitle")) _characterHeadHUD = title->Get<WindowBase>();
    if (HeadTitleBase* title = Title()) title->Owner = this;
}

// The widgets are children of the HUD root and not of the character, so destroying the character's
// node would leave them behind.
void Character::DestroyOverhead() {
    if (mHUDText) mHUDText->Host().Destroy();
    if (_characterHeadHUD) _characterHeadHUD->Host().Destroy();
}

// The stored reference is a plain window, so the cast finds out whether it is also a title. Null
// when there is no widget or it is of another kind, which callers must check.
HeadTitleBase* Character::Title() const { return dynamic_cast<HeadTitleBase*>(_characterHeadHUD.Get()); }

bool Character::IsHeadOnScreen() const { return mHUDText && mHUDTextFollow->isVisible(); }

// A text for a head that is off screen is dropped, not kept for later.
void Character::ShowHUDText(const std::string& text, Color color, float dir, int fontSize) {
    if (IsHeadOnScreen()) mHUDText->Add(text, color, 0, dir, fontSize);
}

void Character::ShowPText(const std::string& text, const std::string& /*goName*/) {
    popuTextList.push_back(text);
    // While a run is pending, a new text just joins the queue; a second timer would break the
    // spacing. Three texts queued at once appear after 0.1, 0.6 and 1.1 seconds.
    if (!IsPending(&Character::ShowPopuText)) After(kFirstPopUpDelay, &Character::ShowPopuText);
}

void Character::ShowPopuText() {
    if (popuTextList.empty()) return;
    if (IsHeadOnScreen()) LaunchPopUp(mHUDText->Host(), popuTextList.front());
    // The text leaves the queue even if the head was off screen, so old messages don't pile up.
    popuTextList.erase(popuTextList.begin());
    // Scheduled even after the last text. That extra run finds the queue empty and ends the chain,
    // and until then a newcomer still waits its turn.
    After(kPopUpInterval, &Character::ShowPopuText);
}

void Character::ShowHeadText(Ref<Node> win) {
    if (mHUDText && win) ui::AddChild(mHUDText, win);
}

void Character::ShowProgressBar(bool isShow, bool isCollect) {
    if (HeadTitleBase* title = Title()) title->ShowProgressBar(isShow, isCollect);
}

void Character::SetProgressBar() {
    HeadTitleBase* title = Title();
    // The casts keep the fraction: 30 of 120 gives 0.25. A record must be bound once a title
    // exists.
    if (title) title->SetProgress(static_cast<float>(_dataVo->hp()) / static_cast<float>(_dataVo->maxHp()));
}

void Character::AddHp(int hp) {
    if (hp > 0) ShowHUDText(engine::Replace(TextOf("blood"), "%count%", std::to_string(hp)), kGreen);
}

void Character::ShowHit(HitedVo& hit, bool isPlayer) {
    // A hit without damage counts as dodged: it shows only this text, with no number, bar or tint.
    if (hit.damage <= 0) return ShowHUDText(TextOf("shanbi"), kGreen);

    // The drift is written back into the caller's record, not just used here.
    hit.hitDir = DrawDrift();
    const std::string prefix = hit.isBaoji ? TextOf("HIT_BAOJI") + " " : "-";
    ShowHUDText(prefix + std::to_string(hit.damage), isPlayer ? kRed : kYellow, static_cast<float>(hit.hitDir),
                hit.isBaoji ? kCriticalSize : kDamageSize);
    if (showBloodBar) {
        // The bar gets its new value before it is shown.
        SetProgressBar();
        ShowProgressBar(true);
    }
    TintBody(kRed);
    // Each hit moves the end of the tint: hits at 10.0 and 10.1 seconds set it to 10.2 and then
    // 10.3.
    hitColorTime = engine::Time::Now() + kTintSeconds;
}

void Character::TintBody(Color color) const {
    for (const Ref<engine::SkinnedMeshRenderer>& renderer : skinnedMeshRenderer) {
        if (renderer) renderer->material.color = color;
    }
}

void Character::CreateBuffEffect(const Shared<SkillVo>& skill) {
    if (!skill || !tr) return;
    // Sets `_buffEffectVO` in classes that override it. The base version leaves the field as it
    // was, and an empty one means no effect.
    GetEffectMsg(skill);
    if (!_buffEffectVO) return;

    // A stopped effect stays under the character for the next time.
    BattleKit& kit = Socket<BattleKit>::Get();
    Ref<Node> effect = tr->Find(_buffEffectVO->name);
    if (!effect) {
        effect = kit.CreateEffect(tr->Position(), _buffEffectVO->name, tr->Forward());
        if (!effect) return;
        // `Find` looks for this name at the next buff.
        effect->name = _buffEffectVO->name;
        effect->AttachTo(tr);
        // The offset is relative to the parent, so attaching comes first.
        effect->SetLocalPosition(_buffEffectVO->buffPos());
    }
    kit.PlayEffect(*effect);
}

}  // namespace nightreap
