/*
 * Runs paged item lists over a fixed set of cells. A derived class supplies the goods through
 * ListGoods and must have its cells in uiList before RefreshData, which reads the goods and
 * redraws each cell. UseBox hooks up the end of a drag, where OnDragFinish picks the page, moves
 * the ball and springs the box into place. A click goes from the cell's id text back to the item
 * and on to DelegateBagWindow.
 */
#include "hud/items/grid/paged_lists.hpp"

#include "game/base/hubs.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/weapon_item.hpp"

namespace nightreap {
namespace {

constexpr float kSpringStrength = 3;
constexpr float kBallSeconds = 0.1f;
constexpr float kBallHopSeconds = 0.05f;

}  // namespace

REGISTER_COMPONENT(BagInfoUI);
REGISTER_COMPONENT(PolishEquipListUI);

void PagedList::UseBox(Node& box) {
    boxTrans = box;
    // Keeps the whole position, as OnDragFinish replaces only x and springs to the rest unchanged.
    viewVet3 = box.LocalPosition();
    oldPX = viewVet3.x;
    box.GetOrAdd<ui::ScrollView>().dragFinished.Add(this, &PagedList::OnDragFinish);
}

void PagedList::RefreshData() {
    goodsList = ListGoods();
    ShowGoodsInfo();
}

void PagedList::ShowGoodsInfo() {
    // Cells past the end of the list are emptied; goods past the last cell are not shown.
    for (size_t i = 0; i < uiList.size(); ++i) updateItem(*uiList[i], i < goodsList.size() ? goodsList[i] : nullptr);
    updatePage();
}

void PagedList::updateItem(Node& cell, const Shared<EquipVO>& item) const {
    ui::SetText(cell, "labID", item ? item->id : kNoItemId);
    ui::SetPicture(cell, "icon", item ? item->goodsIcon() : nullptr);
}

void PagedList::updatePage() {
    // The lower bound is applied last, so the page is 0 even when totalPage is 0.
    nowPage = std::max(std::min(nowPage, totalPage - 1), 0);
    StartRoutine(MoveBall());
}

Routine PagedList::MoveBall() {
    // The balls are numbered from 1, so page 0 belongs to "ltBall1".
    const Ref<Node> place = Host().Find(fmt::format("ltBall{}", nowPage + 1));
    const Ref<Node> ball = Host().Find("bigBall");
    if (!place || !ball) co_return;
    ui::ScaleTo(ball, Vec3(0.5f, 0.5f, 0), kBallSeconds);
    co_await Wait::Seconds(kBallHopSeconds);
    ball->SetPosition(place->Position());
    ui::ScaleTo(ball, Vec3(1, 1, 0), kBallSeconds);
}

void PagedList::OnDragFinish() {
    // The first call sees true and goes on, the second sees false and returns, the third goes on
    // again.
    if (!std::exchange(first, !first)) return;
    const float x = boxTrans->LocalPosition().x;
    // In the backpack, a drag from 0 to -120 gives floor(120 / 500) = 0, plus 1 as 120 exceeds
    // 100: page 1. Dragging back from -530 to -400 gives 0 and adds nothing, so page 0 returns.
    nowPage = engine::FloorToInt(std::abs(x) / paging_.width) + (oldPX - x > paging_.threshold ? 1 : 0);
    // Must come before the target is computed: it clamps nowPage, which keeps the box from
    // springing beyond the last page.
    updatePage();
    oldPX = viewVet3.x = float(nowPage) * paging_.step;
    ui::SpringTo(boxTrans, viewVet3, kSpringStrength);
}

void PagedList::SelectWeapon(Ref<Node> cell) const {
    const int id = ItemIdOfRow(cell);
    if (id != kNoItemId) DelegateBagWindow::Instance().RunSelInBag(GetWeaponById(id));
}

void PagedList::Describe(engine::Fields& field) { field("totalPage", totalPage); }

void BagInfoUI::OnStart() {
    if (boxTrans) UseBox(*boxTrans);
    for (const Ref<Node>& cell : uiList) ui::OnClick(cell, {this, &BagInfoUI::SelectWeapon});
    RefreshData();
}

ItemList BagInfoUI::ListGoods() const {
    // With both flags set, an item must be equipment and material at once to stay.
    return BackPackItems([&](const EquipVO& item) {
        return (!showEquipOnly || item.isEquip()) && (!showMaterialOnly || item.isMaterial());
    });
}

void BagInfoUI::updateItem(Node& cell, const Shared<EquipVO>& item) const {
    PagedList::updateItem(cell, item);
    EquipUtils::ShowStar(cell, item);
    // A count appears from 2 upwards; single items and empty cells get no text.
    ui::SetText(cell, "LabName", item && item->num > 1 ? engine::ToText(item->num) : "");
}

void BagInfoUI::Describe(engine::Fields& field) {
    PagedList::Describe(field);
    field("boxTrans", boxTrans);
    field("uiList", uiList);
    field("showEquipOnly", showEquipOnly);
    field("showMaterialOnly", showMaterialOnly);
}

void PolishEquipListUI::OnAwake() {
    // Comes first, because RefreshData can only fill cells that exist.
    initUI();
    RefreshData();
}

ItemList PolishEquipListUI::ListGoods() const { return OwnedItems(&EquipVO::CanPolish); }

void PolishEquipListUI::initUI() {
    UseBox(Host().At("weaponBox"));
    ui::ScrollView& view = ui::At<ui::ScrollView>(boxTrans);
    view.axis = ui::Axis::Horizontal;
    ui::Panel& panel = view.panel();
    panel.SetClip({40, 39}, {862, 272});
    panel.softness = {1, 1};
    panel.depth = 230;
    ui::Place(boxTrans->At("DragItembg"), 657, 15);
    for (int page = 0; page < totalPage; ++page) BuildPage(page);
}

void PolishEquipListUI::BuildPage(int page) {
    Node& holder = Node::Create(fmt::format("weaponList{}", page), boxTrans);
    // Page 0 starts at -290, page 1 at 600.
    ui::Place(holder, float(890 * page - 290), 0);
    for (int i = 0; i < ITEMCOUNT; ++i) {
        const WeaponItem& cell = WeaponItem::AddTo(holder);
        cell.bg->SetSprite("eqb01");
        // Nine to a row: cell 10 is in column 1 of row 1, at (45, -1).
        ui::Place(cell, float(i % ROW_NUM * 95 - 50), float(100 - i / ROW_NUM * 101));
        ui::OnClick(cell, {this, &PolishEquipListUI::SelectWeapon});
        uiList.emplace_back(cell.Host());
    }
}

void PolishEquipListUI::OnClickHandler(Ref<Node> button) const {
    if (button->name == "btnDsty") HUDManager::Instance().ShowModelWindow("DecomposeWindow");
}

}  // namespace nightreap
