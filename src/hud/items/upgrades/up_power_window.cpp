/*
 * Lets the player pick goods and trade them, at a cost in fatigue points, for lasting attribute
 * points. SetState switches between viewing and picking. Each pick in the grid updates
 * selGoodsList, and ShowRows redraws the attributes with the gains and the cost of all picks
 * together. Submit checks the points and sends the ids; the window goes on picking until the reply
 * reaches OnTrained, which refreshes the goods and returns to viewing. The timer and the role
 * event set up in OnAwake drive the refill of the points and are released in OnClose.
 */
#include "hud/items/upgrades/up_power_window.hpp"

#include "battle/home/delegate_home.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/runtime/timer_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "game/data/state/item_helper.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/goods_list_view.hpp"
#include "net/commands/skill_commands.hpp"

namespace nightreap {
namespace {

constexpr int kViewedId = 100;
constexpr Vec2 kGridPlace{-259, -390};

// Ties an attribute's caption to the field a good gives it from and the field that caps it at the
// player's level, so one loop can draw them all.
struct Attribute {
    const char* key;
    int EquipVO::*given;
    int UpPowerAndLevelVO::*cap;
};

// The order must match both the values array in ShowRows and the labels in proArr, as the three
// are read by the same index.
constexpr Attribute kAttributes[] = {
    {"EQUIP_PROPETIES9", &EquipVO::hp, &UpPowerAndLevelVO::hp},
    {"EQUIP_PROPETIES10", &EquipVO::def, &UpPowerAndLevelVO::def},
    {"EQUIP_PROPETIES11", &EquipVO::hit, &UpPowerAndLevelVO::hit},
    {"EQUIP_PROPETIES12", &EquipVO::dodge, &UpPowerAndLevelVO::dodge},
    {"EQUIP_PROPETIES13", &EquipVO::crit, &UpPowerAndLevelVO::crit},
    {"EQUIP_PROPETIES14", &EquipVO::ten, &UpPowerAndLevelVO::ten},
};

Shared<PlayerBaseVo> Role() { return RoleManager::Instance().roleBaseInfo(); }

std::string FatigueText() { return fmt::format("{} {}%", TextOf("LABEL46"), Role()->tried); }

/// What follows an attribute that has `room` left below its cap.
std::string GainText(int picked, int room) {
    // With room for 10, picks worth 4 give "+4" and picks worth 12 give "+10(max)". An attribute
    // already at its cap shows "(max)" even with nothing picked.
    const int gain = std::min(picked, room);
    const std::string text = (gain > 0 ? fmt::format("+{}", gain) : "") + (picked >= room ? "(max)" : "");
    return text.empty() ? text : fmt::format("    [33cc00]{}[-]", text);
}

}  // namespace

REGISTER_COMPONENT(UpPowerWindow);

void UpPowerWindow::OnAwake() {
    SetCaptions(*this, {{"Anchor/right/Label", "LABLE_254"},
                        {"Anchor/btnContent/btnOk/Label", "LABLE_261"},
                        {"Anchor/btnContent/btncCancel/Label", "LABLE_262"},
                        {"Anchor/btnContent/btnReFull/Label", "LABLE_263"}});
    BaseWindow::OnAwake();
    // StartRefill starts this timer by its id, so it has to be added before the first call at the
    // end of this method.
    tiredTimeId = TimerManager::Instance().Add({this, &UpPowerWindow::RefillTick}, 1, false);
    // ShowRows measures the room for gains against these caps, so they are fetched before it first
    // runs. They are looked up once, for the level the player has when the window opens.
    upPowerAndLevelVO = EquipManager::Instance().GetUpPowerAndLevelVO(Role()->level);
    DelegateHome::Instance().RunUpBuild(0);
    ShowRows(false);
    SetState(STATE1);

    for (const Ref<Node>& button : {btncCancel, btnReFull}) ui::OnClick(button, {this, &UpPowerWindow::OnButton});
    ui::OnClick(btnOk, PayingTap({this, &UpPowerWindow::OnButton}));
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Add(this, &UpPowerWindow::StartRefill);
    OnReply(NetWorkCMD::PLAYER_UPPOWER, &UpPowerWindow::OnTrained);
    // The list's options and handler are set here because OnStart then fills it with ShowData.
    goodsListView->ShowEquipNum = true;
    goodsListView->showChecked = true;
    goodsListView->ItemSelectDelegateEvent = {this, &UpPowerWindow::OnItemSelect};
    goodsListView->goodsType = GoodsType::TYPE_4;
    goodsListView->goodsSubType = GoodsType::SUB_TYPE_8;
    StartRefill();
}

void UpPowerWindow::OnStart() {
    BaseWindow::OnStart();
    goodsListView->ShowData();
    SendDataToServer(NetWorkCMD::VIEW_UPPOWER, Make<CCMD15304>(kViewedId));
}

void UpPowerWindow::OnClose(Ref<Node> button) {
    // The role manager and the timer manager are shared and outlive this window, so its handler
    // and its timer have to be taken off them before it goes.
    RoleManager::Instance().OnMainRoleInfoUpdateDelegateEvent.Remove(this, &UpPowerWindow::StartRefill);
    TimerManager::Instance().Stop(tiredTimeId);
    TimerManager::Instance().Remove(tiredTimeId);
    BaseWindow::OnClose(button);
}

void UpPowerWindow::SetState(int newState) {
    state = newState;
    const bool isPicking = state == STATE2;
    for (const Ref<Node>& part : {btnReFull, player}) ui::Show(part, !isPicking);
    for (const Ref<Node>& part : {btnOk, btncCancel}) ui::Show(part, isPicking);
    // While viewing, the goods grid is parked at the left rather than hidden; picking puts it back
    // in its place and resets the list.
    if (!isPicking) return Park(goods, ParkSide::Left);
    ui::Place(goods, kGridPlace.x, kGridPlace.y);
    goodsListView->ReSetListView();
}

void UpPowerWindow::OnButton(Ref<Node> button) {
    if (button == btnReFull) return SetState(STATE2);
    // Returns without changing the state, so the picks stay on screen if the points fall short and
    // until the reply comes. Confirming with nothing picked falls through and goes back to
    // viewing, as cancelling does.
    if (button == btnOk && !selGoodsList.empty()) return Submit();
    if (button == btncCancel) ClearPicks();
    SetState(STATE1);
}

void UpPowerWindow::OnItemSelect(Shared<EquipVO> item, bool isSelected) {
    // Removing the item first keeps it in the list at most once, even if the same selection is
    // reported twice; a duplicate would count its gains and its cost double.
    std::erase(selGoodsList, item);
    if (isSelected) selGoodsList.push_back(item);
    ShowRows(true);
}

void UpPowerWindow::ClearPicks() {
    selGoodsList.clear();
    goodsListView->ReSetListView();
    ShowRows(true);
}

// Taking the field as a parameter lets the same sum serve every attribute and the fatigue cost.
int UpPowerWindow::SumOfPicks(int EquipVO::*value) const {
    int sum = 0;
    for (const Shared<EquipVO>& item : selGoodsList) sum += (*item).*value;
    return sum;
}

void UpPowerWindow::ShowRows(bool withGains) {
    // Brings the picks' properties up to date before their fields are summed below.
    for (const Shared<EquipVO>& item : selGoodsList) item->initProperties();
    const Shared<PlayerBaseVo> role = Role();
    // Same order as kAttributes. proArr needs a label for each entry, since at() throws when one
    // is missing.
    const std::array values{role->maxHp(), role->def(), role->hit, role->dodge, role->crit(), role->ten};
    for (size_t i = 0; i < values.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        // At a level that has no caps nothing can be trained.
        const int room = upPowerAndLevelVO ? (*upPowerAndLevelVO).*attribute.cap - values[i] : 0;
        const std::string gain = withGains ? GainText(SumOfPicks(attribute.given), room) : "";
        proArr.at(i)->SetText(fmt::format("{}{}{}", TextOf(attribute.key), values[i], gain));
    }
    // Shown even when it exceeds the points at hand; Submit is what refuses it.
    const int cost = SumOfPicks(&EquipVO::tired);
    labMsg->SetText(FatigueText() + (cost > 0 ? fmt::format("    [ff0000]-{}[-]", cost) : ""));
}

std::string UpPowerWindow::tired() {
    const int gain = ItemHelper::Instance().tired;
    return FatigueText() + ' ' + (gain > 0 ? fmt::format("[00ff00]+{}%[-]", gain) : "");
}

void UpPowerWindow::Submit() {
    // Having exactly enough passes: with 30 points, goods costing 10 and 20 can be used. The
    // points are not lowered here.
    if (Role()->tried < SumOfPicks(&EquipVO::tired)) return AlertMessageTip(TextOf("PLAYER_UPPOWER_TIRED_LOW"));
    std::vector<int> ids;
    for (const Shared<EquipVO>& item : selGoodsList) ids.push_back(item->id);
    SendDataToServer(NetWorkCMD::PLAYER_UPPOWER, Make<CCMD15302>(ids));
}

void UpPowerWindow::OnTrained(const BaseCommand& reply) {
    // The stock is updated before the list is drawn again, so the list is built from what is left.
    // The picks are cleared next, as they refer to goods that the training used.
    GoodsListManage::Instance().UpdateGoodsInfo(reply.goodsList);
    goodsListView->ShowData();
    ClearPicks();
    SetState(STATE1);
}

void UpPowerWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("proArr", proArr);
    field("labMsg", labMsg);
    field("labProg", labProg);
    field("labTime", labTime);
    field("panel", panel);
    field("sprBG", sprBG);
    field("LoadingGo", LoadingGo);
    field("LoadingB", LoadingB);
    field("player", player);
    field("goods", goods);
    field("btnOk", btnOk);
    field("btncCancel", btncCancel);
    field("btnReFull", btnReFull);
    field("goodsListView", goodsListView);
}

}  // namespace nightreap
