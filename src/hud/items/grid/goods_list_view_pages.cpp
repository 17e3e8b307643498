/*
 * Builds the pages of the grid once and then follows the scrolling. initUI creates the view, the
 * page buttons and the cells, in that order, as the later steps hang their nodes under the earlier
 * ones. From then on EachFrame turns the scroll offset into curPageIndex, and updatePage clamps it
 * and sends the large marker to the matching button.
 */
#include "hud/core/window_kit.hpp"
#include "hud/items/grid/goods_list_view.hpp"
#include "hud/items/grid/weapon_item.hpp"

namespace nightreap {
namespace {

constexpr int kPanelDepth = 230;
constexpr float kPageButtonStep = 30;
constexpr float kMarkerScale = 1.5f;
constexpr float kMarkerSeconds = 0.2f;
constexpr float kMarkerHopSeconds = 0.05f;
constexpr float kRecenterDelay = 0.1f;
constexpr float kJumpStrength = 8000;
constexpr float kSettleStrength = 8;

}  // namespace

void GoodsListView::initUI() {
    // Set ahead of both exits, so that neither path can build the cells a second time.
    isInit = true;
    boxTrans = Host().At("weaponBox");
    if (!NEED_INIT_CELL_ITEM) {
        scrollView = ui::At<ui::ScrollView>(boxTrans, "GoodsListView/ScrollView");
        for (const Ref<WeaponItem>& cell : scrollView->Host().GetAllInTree<WeaponItem>()) {
            uiList.emplace_back(cell->Host());
        }
        // The template path creates no page buttons, so MoveMarker stops at its first check.
        return;
    }
    Node& view = BuildView();
    if (totalPage > 1) BuildPageButtons(view);
    for (int page = 0; page < totalPage; ++page) BuildPage(page);
    LayOutRows(pageGrid);
    Recenter();
    if (Host().IsActive()) After(kRecenterDelay, &GoodsListView::Recenter);
}

Node& GoodsListView::BuildView() {
    Node& view = AddRow(boxTrans, "GoodsListView");
    ui::Place(view, 0, pageTitleHeight / 2);
    const Vec2 area(WIDTH, pageTitleHeight + float(HEIGTH));

    scrollView = ui::At<ui::ScrollView>(view, "ScrollView");
    ui::Panel& panel = scrollView->panel();
    panel.SetClip({}, area);
    panel.softness = {1, 1};
    panel.depth = kPanelDepth;

    pageGrid = view.At("ScrollView/PageGrid");
    pageGrid->SetLocalPosition(Vec3(-WIDTH / 2 + 2 * CELL_SPACE, HEIGTH / 2, 0));
    ui::Table& table = pageGrid->GetOrAdd<ui::Table>();
    table.keepWithinPanel = true;
    // One column for each page puts all pages side by side in a single row.
    table.columns = totalPage;
    table.padding = {float(CELL_SPACE) * 1.5f, 0};

    const int rows = engine::Divide(PAGE_NUM, ROW_ITEM_NUM);
    ui::Widget& dragArea = ui::At<ui::Widget>(view, "dragbg");
    dragArea.SetSize(Vec2(WIDTH, CELL_HEIGTH * rows + CELL_SPACE * (rows - 1)));
    ui::SetTouchArea(dragArea, area);
    return view;
}

void GoodsListView::BuildPageButtons(Node& view) {
    Node& row = Node::Create("pageButtonContent", view);
    const int bottom = -(HEIGTH / 2);
    // Centres the buttons: three pages start at 30 / 2 * (1 - 3) = -30, which puts them at -30, 0
    // and 30.
    ui::Place(row, kPageButtonStep / 2 * float(1 - totalPage), float(bottom) - pageButtonOffset - pageTitleHeight / 2);

    bigPageButton = AddRow(row, "PageButton");
    bigPageButton->name = "bigPageButton";
    ui::FadeTo(bigPageButton, 1, 0);
    ui::ScaleTo(bigPageButton, kMarkerScale, kMarkerSeconds);
    for (int page = 0; page < totalPage; ++page) {
        Node& button = AddRow(row, "PageButton");
        button.name = fmt::format("PageButton{}", page);
        ui::Place(button, kPageButtonStep * float(page), 0);
        pageBtnList.emplace_back(button);
    }
}

void GoodsListView::BuildPage(int page) {
    Ref<Node> holder = Node::Create(fmt::format("weaponList{}", page), pageGrid);
    if (page < std::ssize(pageTitleList)) {
        // From here the cells hang under the title's node, which itself lies in the page's node.
        holder = ui::AddChild(holder, pageTitleList[page]);
        holder->SetActive(true);
    }
    for (int i = 0; i < PAGE_NUM; ++i) {
        Node& cell = AddRow(holder, itemTemplateName);
        cell.name = engine::ToText(i);
        // Integer arithmetic throughout. With the default sizes the columns lie at -122, 1 and 124
        // and the rows at 7, -116 and -239, before the title height comes off; cell 5 is thus at
        // (124, -116).
        const int x = CELL_WIDTH / 2 + i % ROW_ITEM_NUM * (CELL_WIDTH + CELL_SPACE) + BORDER_SPACE - WIDTH / 2;
        const int y = (CELL_HEIGTH + CELL_SPACE) * (1 - i / ROW_ITEM_NUM) - CELL_HEIGTH;
        ui::Place(cell, float(x), float(y) - pageTitleHeight);
        // Starts the cell blank. An OnUpdateItemDelegateEvent handler is called here too, so it
        // must accept a null item.
        updateItem(cell, nullptr, 0);
        uiList.emplace_back(cell);
    }
}

void GoodsListView::Recenter() {
    ui::CenterOnChild& pager = ui::At<ui::CenterOnChild>(pageGrid);
    // The strong spring serves this one call; the soft value is put back for the drags that
    // follow.
    pager.springStrength = kJumpStrength;
    pager.Recenter();
    pager.springStrength = kSettleStrength;
}

void GoodsListView::EachFrame() {
    if (!scrollView) return;
    // By default a page is 3 * (116 + 7) = 369 wide, so an offset of -400 counts as page 1. The
    // sign of the offset plays no part.
    const int pageWidth = ROW_ITEM_NUM * (CELL_WIDTH + CELL_SPACE);
    const int page = engine::FloorToInt(std::abs(scrollView->Host().LocalPosition().x) / float(pageWidth));
    // Compares the limited page, so that dragging past the end while on the last page does not
    // restart the marker in each frame.
    if (std::min(page, totalPage - 1) == curPageIndex) return;
    curPageIndex = page;
    updatePage();
}

void GoodsListView::updatePage() {
    // totalPage may have shrunk since the index was set, as ShowItemInfo recomputes it for each
    // list.
    curPageIndex = std::clamp(curPageIndex, 0, totalPage - 1);
    if (Host().IsActive()) StartRoutine(MoveMarker());
}

Routine GoodsListView::MoveMarker() {
    // Buttons are built once, while totalPage can grow later; a page without a button leaves the
    // marker where it is.
    if (curPageIndex >= std::ssize(pageBtnList)) co_return;
    // Taken before the wait, because curPageIndex may change while the routine sleeps.
    const Ref<Node> target = pageBtnList[curPageIndex];
    ui::ScaleTo(bigPageButton, 1, kMarkerSeconds);
    co_await Wait::Seconds(kMarkerHopSeconds);
    bigPageButton->SetPosition(target->Position());
    ui::ScaleTo(bigPageButton, kMarkerScale, kMarkerSeconds);
}

}  // namespace nightreap
