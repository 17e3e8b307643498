/*
 * Shows a won fight's result as a chain of delayed steps. SumMethod stores the reply and fills the
 * tallies and item cells; it must come before OnStart, because the later steps read serverData.
 * OnStart hides the blocks and begins the chain, which goes through the score and the stars to the
 * items and buttons. EachFrame works beside the chain and counts the labels up once showScore is
 * set.
 */
#include "hud/core/fight/fight_over_panel.hpp"

#include "battle/drops/drop_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "net/commands/scene_commands.hpp"
#include "platform/analytics_manager.hpp"

namespace nightreap {
namespace {

constexpr int kVictorySound = 1116;
constexpr int kCountSound = 1175;
constexpr int kStarSound = 1138;
constexpr int kReportedScore = 1000;
constexpr float kTallyStepSeconds = 0.3f;
constexpr float kCellPitch = 100;
constexpr float kItemsY = -81;
constexpr float kStarStartScale = 10;
constexpr float kShakeSeconds = 0.15f;
const Vec3 kStarStartOffset{-300, -200, 0};
const Vec3 kShake{0.02f, 0.02f, 0};

void Grow(Node& block) {
    block.SetActive(true);
    block.SetLocalScale(Vec3(0));
    ui::ScaleTo(block, 1, kTallyStepSeconds);
}

void Stamp(Node& star) {
    // The star's own position is where it must land, so it is read before the offset is applied.
    // The star starts 300 left and 200 down at ten times its size, and both tweens end together
    // after 0.3 seconds.
    const Vec3 place = star.LocalPosition();
    star.SetActive(true);
    star.SetLocalPosition(place + kStarStartOffset);
    star.SetLocalScale(Vec3(kStarStartScale));
    ui::MoveTo(star, place, kTallyStepSeconds);
    ui::ScaleTo(star, 1, kTallyStepSeconds);
    PlaySound(kStarSound, star);
}

}  // namespace

REGISTER_COMPONENT(FightOverPanel);

void FightOverPanel::Initialize() {
    SetCaptions(*this, {{"Anchor/offset/buttons/back/Label", "LABLE_62"},
                        {"Anchor/offset/buttons/OneMore/Label", "REPLAY"},
                        {"Anchor/offset/ScoreConent/labScoreTitle", "ZHUI_ZHONG_DEFEN"}});
    ui::OnClick(btnBack, wayOn_.Way({this, &FightOverPanel::OnBackHome}));
    ui::OnClick(btnReplay, wayOn_.Way({this, &FightOverPanel::ReEnterScence}));
    for (const Ref<Node>& star : starArr) star->SetActive(false);
}

void FightOverPanel::SumMethod(Shared<SCMD15305> reply) {
    serverData = std::move(reply);
    for (const auto& [label, target] : {std::pair(labExp, serverData->exp), std::pair(labGold, serverData->gold),
                                        std::pair(labCash, serverData->cash), std::pair(labScore, serverData->score)}) {
        label->SetText(0);
        // Tallies are appended, not replaced, so the window has to be filled just once.
        tallies_.push_back({label, static_cast<float>(target)});
    }
    AddItemCells();
    PlaySound(kVictorySound, Host());
}

// Five items take the places -2 to 2. Four start at -(4 - 1) / 2 = -1 and end at 2, and
// ShowItemsAndButtons then moves the list half a pitch left to centre them. The size is cast first
// because it is unsigned and could not go below zero.
void FightOverPanel::AddItemCells() {
    // The middle cell, or the left of the middle two, lies on the list's origin.
    int place = -(static_cast<int>(serverData->goodsList.size()) - 1) / 2;
    for (const Shared<GoodsInfo>& goods : serverData->goodsList) {
        WeaponItem& cell = WeaponItem::AddTo(goodsList);
        ui::Place(cell, static_cast<float>(place++) * kCellPitch, 0);
        const Shared<EquipVO> item = EquipManager::Instance().GetEquipById(goods->id);
        cell.SetData(item);
        cell.ClickItemDelegateEvent = &FightOverPanel::OnItemClick;
        const int* won = serverData->gotGoodsDic.Find(goods->goods_id);
        // A count is written only for a known item that is not equipment and that the reply lists
        // as won. The item is looked up by id, but the count by goods_id.
        if (!item || item->isEquip() || !won) continue;
        cell.labCount->SetText(fmt::format(" x{}", *won));
        ui::Show(cell.labCount);
    }
}

void FightOverPanel::OnStart() {
    BaseWindow::OnStart();
    for (const Ref<Node>& block : {StarContent, ScoreConent, buttons}) block->SetActive(false);
    // This block stays active and waits off screen until ShowItemsAndButtons puts it in place.
    ui::Place(GoodsContent, -ParkingDistance(), 0);
    Grow(*spriteVictory);
    After(kTallyStepSeconds, &FightOverPanel::Showbg);
}

void FightOverPanel::Showbg() {
    Grow(*ScoreConent);
    After(kTallyStepSeconds, &FightOverPanel::ShowScore);
}

void FightOverPanel::ShowScore() {
    showScore = true;
    PlaySound(kCountSound, ScoreConent);
    // The stars wait as long as the count-up takes, so ShowStart stops the counting sound when the
    // numbers are due to be complete.
    After(countNumberSpeed, &FightOverPanel::ShowStart);
}

void FightOverPanel::EachFrame() {
    if (!showScore) return;
    for (auto& [label, target, shown] : tallies_) {
        if (target <= shown) continue;
        // Every number takes the same time, whatever its size: with a target of 500 and a count of
        // 1 second, a frame of 0.02 seconds adds 10. The min stops the last step at the target.
        shown = std::min(target, shown + engine::Time::Delta() * target / countNumberSpeed);
        label->SetText(engine::RoundToInt(shown));
    }
}

void FightOverPanel::ShowStart() {
    AudioManager::Instance().StopSound(ScoreConent);
    StarContent->SetActive(true);
    // The star stamped by the previous call has just landed, so its parent shakes now. The first
    // call has no such star.
    if (curStarIndex > 0) engine::tween::Shake(*starArr[curStarIndex - 1]->Parent(), kShake, {.time = kShakeSeconds});
    // The second test keeps the index inside starArr when the reply grants more stars than there
    // are nodes. With three stars and enough nodes, the fourth call goes on to the items.
    if (curStarIndex >= serverData->star || curStarIndex >= std::ssize(starArr)) return ShowItemsAndButtons();
    Stamp(*starArr[curStarIndex++]);
    After(kTallyStepSeconds, &FightOverPanel::ShowStart);
}

void FightOverPanel::ShowItemsAndButtons() {
    const size_t items = serverData->goodsList.size();
    if (items % 2 == 0) ui::Place(goodsList, -kCellPitch / 2, 0);
    // A row that fits stays in the middle.
    if (static_cast<float>(items) * kCellPitch > goodsListScrollView->Get<ui::Panel>()->clipSize.x) {
        // In a clip 500 wide, six items need 600 and can be scrolled, while five need exactly 500
        // and cannot.
        goodsListScrollView->ResetPosition();
    } else {
        goodsListScrollView->SetEnabled(false);
    }
    ui::ShowAt(GoodsContent, "labNone", items == 0);
    ui::Place(GoodsContent, 0, kItemsY);
    buttons->SetActive(true);
    if (serverData->old_level >= serverData->new_level) return;
    // The exchange passes the old level on and raises the stored one, so the same reply cannot
    // announce the level-up twice. A rise from 4 to 6 is passed as 4 and 6 in one call.
    CurrentScene()->OnPlayerLevelUp(std::exchange(serverData->old_level, serverData->new_level), serverData->new_level);
}

void FightOverPanel::OnItemClick(const Shared<EquipVO>& item) { EquipUtils::ShowGoodsTips(item->id); }

void FightOverPanel::OnBackHome() {
    // Both ways on report this fixed score, not the one in the reply.
    Loomkit::AnalyticsManager::Instance().Success(kReportedScore);
    SceneManager::Instance().EnterHomeScence();
}

void FightOverPanel::ReEnterScence() {
    Loomkit::AnalyticsManager::Instance().Success(kReportedScore);
    SceneManager::Instance().ReEnterScence();
}

void FightOverPanel::OnClose(Ref<Node> button) {
    DropManager::Instance().Reset();
    ui::StopTweens(battleWin);
    BaseWindow::OnClose(button);
}

void FightOverPanel::OfferWaysOn(bool isOffered) { ui::Show(buttons, isOffered); }

void FightOverPanel::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnBack", btnBack);
    field("btnReplay", btnReplay);
    field("battleWin", battleWin);
    field("labExp", labExp);
    field("labGold", labGold);
    field("labScore", labScore);
    field("labCash", labCash);
    field("goodsListScrollView", goodsListScrollView);
    field("goodsList", goodsList);
    field("spriteVictory", spriteVictory);
    field("StarContent", StarContent);
    field("ScoreConent", ScoreConent);
    field("GoodsContent", GoodsContent);
    field("buttons", buttons);
    field("starArr", starArr);
    field("countNumberSpeed", countNumberSpeed);
}

}  // namespace nightreap
