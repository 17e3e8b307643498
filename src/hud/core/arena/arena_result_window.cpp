/*
 * Fills the result card of an arena fight and plays its verdict. ShowData picks the title, fills
 * both fighters' halves through ShowFighter and plays the sound if the window is already active;
 * otherwise whoever reveals the window calls PlayVerdict. The button leads home by way of
 * wayHome_, which can take it away and offer it again through OfferWayHome.
 */
#include "hud/core/arena/arena_result_window.hpp"

#include "game/base/audio/audio_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/arena_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kVictorySound = 1116;
constexpr int kDefeatSound = 1117;

}  // namespace

REGISTER_COMPONENT(ArenaResultWindow);

void ArenaResultWindow::Initialize() {
    SetCaptions(*this, {{"Anchor/btnOK/Label", "LABLE_33"}});
    ui::OnClick(btnOK, wayHome_.Way({&SceneManager::Instance(), &SceneManager::EnterHomeScence}));
}

void ArenaResultWindow::ShowData(int result, int score, int honour, int score1, int honour1) {
    // Any result other than WON is shown and sounded as a defeat.
    isWin = result == ArenaResult::WON;
    SetCaption(labBack, "BTNBACK");
    ui::Show(labTitle1, isWin);
    ui::Show(labTitle2, !isWin);
    ShowFighter(1, *RoleManager::Instance().roleBaseInfo(), score, honour);
    // The opponent's record must have been stored in ArenaManager before the fight; ArenaWindow
    // does this when it enters one.
    ShowFighter(2, *ArenaManager::Instance().OtherPlayerBaseVO, score1, honour1);
    if (Host().IsActive()) PlayVerdict();
}

void ArenaResultWindow::ShowFighter(int side, const PlayerBaseVo& fighter, int score, int honour) {
    const auto widget = [&](std::string_view name) -> Node& {
        // The side goes in twice: side 2 and "labName" give "Anchor/card2/labName2".
        return Host().At(fmt::format("Anchor/card{0}/{1}{0}", side, name));
    };
    ui::SetSprite(widget("spIcon"), AvatarSprite(fighter.sex));
    ui::SetText(widget("labLeve"), fmt::format("Lv.{}", fighter.level));
    ui::SetText(widget("labName"), fighter.name);
    ui::SetText(widget("labScore"), TextOf("ARENA_RESULT_JIFEN", {{"#", score}}));
    ui::SetText(widget("labHonour"), TextOf("ARENA_RESULT_YONGYU", {{"#", honour}}));
}

void ArenaResultWindow::PlayVerdict() { PlaySound(isWin ? kVictorySound : kDefeatSound, Host()); }

void ArenaResultWindow::OfferWayHome(bool isOffered) { ui::Show(btnOK, isOffered); }

void ArenaResultWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTitle1", labTitle1);
    field("labTitle2", labTitle2);
    field("labBack", labBack);
    field("btnOK", btnOK);
}

}  // namespace nightreap
