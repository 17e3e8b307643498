/*
 * Plays the reveal of drawn prizes as a chain of timed steps, each naming its successor through
 * Then. OnBetResult filters the prizes and opens the chest. A single draw then goes through
 * ShowGoodsInfo, ShowStart once per star, MoveGun and ShowPropeties, and waits for a tap; a
 * tenfold draw repeats ShowGoodsList, one cell a turn. The steps share goodsList, which shrinks as
 * prizes are taken, and curGoodsIndex, which counts those taken. ClearEffects breaks the chain
 * before a new reveal, a skip or a move to the next prize.
 */
#include "battle/home/home_scene.hpp"
#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/models/weapon_utils.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/home/shops/bet_window.hpp"
#include "hud/items/grid/weapon_item.hpp"
#include "net/base_command.hpp"

namespace nightreap {

namespace {

constexpr int kChestSound = 1174;
constexpr int kLandSound = 1138;

constexpr float kChestSecondsForOne = 6.5f;
constexpr float kChestSecondsForTen = 7.5f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kFirstLookSeconds = 1.8f;
constexpr float kLookSeconds = 0.5f;
/// The pace of stars, cells and slides.
constexpr float kBeatSeconds = 0.3f;
constexpr float kLandSeconds = 0.2f;
constexpr float kPropertiesAfterSeconds = 0.1f;

constexpr Vec3 kModelPlace{0, 0, -320};
constexpr Vec3 kModelAside{-110, -25, -320};
constexpr float kModelScale = 500;
/// The longest side of a model before that scale, so that a small part fills the stage like a gun.
constexpr float kGunLength = 0.95f;
constexpr float kPartLength = 0.5f;

constexpr Vec3 kTitlePlace{166, 154, 0};
constexpr Vec3 kFirstRowPlace{304, 87, 0};
constexpr float kRowStep = 47;
constexpr size_t kRowsOfAPart = 2;

// The stars are effects, so these are in the world's units.
constexpr float kStarStep = 0.27f;
constexpr float kStarShift = 0.125f;
constexpr float kStarHeight = 0.5f;
constexpr float kStarsAsideScale = 0.8f;
constexpr Vec3 kStarsAside{-0.8f, 0.1f, 0};
constexpr Vec3 kShake{0.04f, 0.04f, 0};

constexpr int kCellsARow = 5;
constexpr float kCellStep = 100;
constexpr float kCellDropScale = 5;

struct Property {
    const char* key;
    int value;
    bool isPercent = false;
};

// A gun lists its five values even when they are zero. A part lists the first two that are at
// least 1: with attack 0, hit 3, penetration 5 and crit 2 it shows hit and penetration.
std::vector<Property> PropertiesOf(const EquipVO& item) {
    if (item.isWeapon()) {
        return {{"EQUIP_PROPETIES1", item.attack},
                {"EQUIP_PROPETIES2", item.hit},
                {"EQUIP_PROPETIES3", item.weapon_speed},
                {"EQUIP_PROPETIES4", item.bullet_num},
                {"EQUIP_PROPETIES5", item.crit}};
    }
    std::vector<Property> all{{"EQUIP_PROPETIES1", item.attack},
                              {"EQUIP_PROPETIES2", item.hit},
                              {"EQUIP_PROPETIES7", item.penetration, true},
                              {"EQUIP_PROPETIES4", item.bullet_num},
                              {"EQUIP_PROPETIES5", item.crit},
                              {"EQUIP_PROPETIES6", item.speed}};
    std::erase_if(all, [](const Property& each) { return each.value < 1; });
    if (all.size() > kRowsOfAPart) all.resize(kRowsOfAPart);
    return all;
}

/// Centres a model that stands at the world's origin, and scales it to that length.
void Fit(Node& model, float length) {
    // Starts empty so that the box grows from the first renderer and not from the origin. A model
    // without renderers is left as it is.
    std::optional<engine::Bounds> bounds;
    for (const Ref<engine::Renderer>& renderer : model.GetAllInTree<engine::Renderer>()) {
        if (!bounds) bounds = renderer->WorldBounds();
        bounds->Include(renderer->WorldBounds());
    }
    if (!bounds) return;
    const Vec3 size = bounds->Size();
    // With a longest side of 2 and a length of 0.95 the scale is 0.475. A centre at x = 1 then
    // lands at 0.475, which is why the offset below is scaled too.
    const float scale = length / std::max({size.x, size.y, size.z});
    model.SetLocalScale(Vec3(scale));
    model.SetLocalPosition(-bounds->Center() * scale);
}

}  // namespace

void BetWindow::OnBetResult(const BaseCommand& reply) {
    // ShowBet shows the title bar again, so each way out of a reveal has to pass through it or
    // close the window.
    if (homeScene) homeScene->ShowMainInfoWindow(false, this);
    ShowTickets();
    ui::Show(betContent, false);
    ui::Show(btnSkip);

    goodsList = reply.goodsList;
    // The parts that come on a drawn gun are listed too, as fitted; only what was drawn is shown.
    std::erase_if(goodsList, [](const Shared<GoodsInfo>& goods) {
        if (goods->location == GoodsLocation::Parting) return true;
        const Shared<EquipVO> item = EquipManager::Instance().GetEquipByGoodsInfo(goods);
        return !item->isWeapon() && !item->isPart();
    });
    curGoodsIndex = 0;
    isSkip = false;
    // Has to come before the new chest: it destroys the chest held in jinxiangzi and cancels steps
    // left from an earlier reveal.
    ClearEffects();
    jinxiangzi = AddUIEffect("jinxiangzi");
    // A reply that arrives while the window is covered opens the chest without its sound.
    if (!isCovered_) PlaySound(kChestSound, jinxiangzi);
    if (betNum == kOneDraw) return Then(kChestSecondsForOne, &BetWindow::ShowGoodsInfo);
    Then(kChestSecondsForTen, &BetWindow::ShowGoodsList);
}

// The step is recorded even when covered, since OnFront starts whatever is recorded here. Each
// call replaces the last, so the chain has one waiting step at a time.
void BetWindow::Then(float seconds, Step step) {
    nextStep_ = step;
    nextSeconds_ = seconds;
    if (!isCovered_) After(seconds, step);
}

void BetWindow::ClearEffects() {
    // Lists each step that is handed to Then. A step added to the chain belongs here too, or it
    // would still run after a skip or a close.
    for (const Step step : {&BetWindow::ShowGoodsInfo, &BetWindow::ShowGoodsList, &BetWindow::ShowStart,
                            &BetWindow::MoveGun, &BetWindow::ShowPropeties}) {
        Cancel(step);
    }
    nextStep_ = nullptr;
    // The exchange leaves the member null, which is how ShowStart knows to make a new row for the
    // next prize.
    ui::Destroy(std::exchange(newStarCotent, nullptr));
    ui::Destroy(std::exchange(jinxiangzi, nullptr));
}

void BetWindow::OnSkip() {
    ClearEffects();
    // Set before the step below, which reads it to shorten the look at the first prize. It holds
    // until the next result.
    isSkip = true;
    betNum == kOneDraw ? ShowGoodsInfo() : ShowGoodsList();
}

void BetWindow::OnShowNextGoods() {
    ClearEffects();
    // After a single draw each tap takes the next prize, and ShowGoodsInfo returns to the draw
    // panel once none are left. The tenfold list has shown everything by then, so it returns at
    // once.
    betNum == kOneDraw ? ShowGoodsInfo() : ShowBet();
}

// The list must not be empty; both callers check that first. The count goes up here, so it is 1
// while the first prize is on show.
Shared<GoodsInfo> BetWindow::TakeNextGoods() {
    const Shared<GoodsInfo> next = goodsList.front();
    goodsList.erase(goodsList.begin());
    ++curGoodsIndex;
    return next;
}

void BetWindow::ShowGoodsInfo() {
    ui::Show(btnSkip, false);
    // Taps do nothing until ShowPropeties sets the handler again, so a prize can't be passed over
    // halfway through its steps.
    ui::OnClick(gunInfo, nullptr);
    curStarIndex = 0;
    if (goodsList.empty()) return ShowBet();

    goodsInfo = TakeNextGoods();
    const Shared<EquipVO> item = EquipManager::Instance().GetEquipById(goodsInfo->id);
    labTitle->SetText(item->name);
    ui::Show(labTitle, false);
    FillProperties(*item);
    BuildModel(item);

    ui::SetTouchArea(gunInfo, engine::ScreenSize());
    ui::Show(gunInfo);
    gunInfo->SetLocalScale(Vec3(0));
    ui::ScaleTo(gunInfo, 1, kGrowSeconds);
    // Only the first prize of a reveal that wasn't skipped gets the long look of 1.8 seconds; the
    // others get 0.5.
    Then(curGoodsIndex == 1 && !isSkip ? kFirstLookSeconds : kLookSeconds, &BetWindow::ShowStart);
}

void BetWindow::FillProperties(const EquipVO& item) {
    const std::vector<Property> properties = PropertiesOf(item);
    propertyCount_ = properties.size();
    for (size_t i = 0; i < gunProArr.size(); ++i) {
        Node& row = *gunProArr[i];
        // All rows start hidden at the first row's place, and ShowPropeties slides them down from
        // there. Rows beyond the prize's properties stay hidden.
        row.SetActive(false);
        row.SetLocalPosition(kFirstRowPlace);
        if (i >= properties.size()) continue;
        SetCaption(row.At("Label"), properties[i].key);
        ui::SetText(row, "LabValue", EquipUtils::MakeEquipPropertyValue(properties[i].value, properties[i].isPercent));
    }
}

void BetWindow::BuildModel(const Shared<EquipVO>& item) {
    ui::Destroy(equipObject);
    equipObject = Node::Create("equipObject");
    Node& turntable = ui::AddChild(equipObject, InstantiateHUDObject("BetTurntable"));
    Node& model = Node::Create("model", turntable);
    if (item->isWeapon()) {
        WeaponUtils::GetWeaponByVO(item, model);
    } else {
        WeaponUtils::MakePart(item->basicId, model);
    }
    // Done before the tree is attached to gunInfo, because Fit measures in world units and the
    // window's own place and scale would distort the result.
    Fit(model, item->isWeapon() ? kGunLength : kPartLength);

    equipObject->AttachTo(gunInfo);
    // Comes after the model is built, so that its nodes get the layer too.
    equipObject->SetLayerOfTree(LayerType::LayerUIEffect);
    equipObject->SetLocalPose(kModelPlace, engine::Euler({0, 180, 0}), Vec3(kModelScale));
}

void BetWindow::ShowStart() {
    if (!newStarCotent) {
        newStarCotent = Node::Create("stars");
        newStarCotent->SetLayer(LayerType::LayerUIEffect);
    }
    // Shifts the row left as stars are added, to keep it about centred. Three stars stand at 0,
    // 0.27 and 0.54, and the row at -0.25 puts the middle one at 0.02.
    ui::Place(newStarCotent, static_cast<float>(1 - goodsInfo->star) * kStarShift, 0);
    // The step schedules itself once per star and leaves here on the turn after the last. A prize
    // with no stars leaves on the first turn.
    if (curStarIndex >= goodsInfo->star) return Then(kBeatSeconds, &BetWindow::MoveGun);

    Node& star = ui::AddChild(newStarCotent, ResourcesManager::Instance().InstantiateEffect("QHxingxing"));
    ui::Place(star, static_cast<float>(curStarIndex++) * kStarStep, kStarHeight);
    PlaySound(kLandSound, star);
    engine::tween::Shake(HUDManager::Instance().mHUDCamera->Host(), kShake, {.time = kLandSeconds});
    engine::tween::Shake(*uIEffectCamera, kShake, {.time = kLandSeconds});
    Then(kBeatSeconds, &BetWindow::ShowStart);
}

void BetWindow::MoveGun() {
    ui::MoveTo(equipObject, kModelAside, kBeatSeconds);
    // A full row of kMostItemStars gets no shift; each star fewer moves the row 0.125 to the
    // right.
    const float shift = static_cast<float>(kMostItemStars - goodsInfo->star) * kStarShift;
    ui::ScaleTo(newStarCotent, kStarsAsideScale, kBeatSeconds);
    ui::MoveTo(newStarCotent, kStarsAside + Vec3(shift, 0, 0), kBeatSeconds);
    // The properties set out 0.1 seconds into the 0.3 second slide, so the two movements overlap.
    Then(kPropertiesAfterSeconds, &BetWindow::ShowPropeties);
}

void BetWindow::ShowPropeties() {
    for (size_t i = 0; i < propertyCount_; ++i) {
        // gunProArr needs a row for each property, five for a gun, since at() throws beyond its
        // end.
        ui::Show(gunProArr.at(i));
        // Row i ends 47 below the one before it: at y 87, 40, -7 and so on.
        ui::MoveTo(gunProArr[i], kFirstRowPlace - Vec3(0, kRowStep * static_cast<float>(i), 0), kBeatSeconds);
    }
    ui::Show(labTitle);
    ui::MoveTo(labTitle, kTitlePlace, kBeatSeconds);
    ui::OnClick(gunInfo, {this, &BetWindow::OnShowNextGoods});
}

void BetWindow::ShowGoodsList() {
    ui::Show(btnSkip, false);
    ui::Show(goodsContent);
    ui::Show(goodsContentbg);
    ui::SetTouchArea(goodsContentbg, engine::ScreenSize());
    // With every cell out the chain stops, and a tap on the backdrop leads back to the draw panel.
    if (goodsList.empty()) return ui::OnClick(goodsContentbg, {this, &BetWindow::OnShowNextGoods});
    ui::OnClick(goodsContentbg, nullptr);

    WeaponItem& cell = WeaponItem::AddTo(goodsContent);
    cell.SetData(EquipManager::Instance().GetEquipByGoodsInfo(TakeNextGoods()));
    cell.ClickItemDelegateEvent = {this, &BetWindow::OnItemClick};
    goList.emplace_back(cell.Host());
    PlaySound(kLandSound, cell.Host());

    // TakeNextGoods has already counted this cell, so columns run from 1. The seventh cell goes to
    // the second row, column 2, at x = 200 and y = -100.
    const bool isFirstRow = curGoodsIndex <= kCellsARow;
    const int column = isFirstRow ? curGoodsIndex : curGoodsIndex - kCellsARow;
    cell.Host().SetLocalScale(Vec3(kCellDropScale));
    ui::MoveTo(cell, {kCellStep * static_cast<float>(column), isFirstRow ? 0 : -kCellStep, 0}, kLandSeconds);
    ui::ScaleTo(cell, 1, kLandSeconds);
    Then(kBeatSeconds, &BetWindow::ShowGoodsList);
}

void BetWindow::OnItemClick(const Shared<EquipVO>& item) { EquipUtils::ShowGoodsTips(item->id); }

}  // namespace nightreap
