/*
 * Backs a list that is drawn by its own camera: the viewport on listCamera sets the part of the
 * screen it fills, and the table on itemContent holds the items. On creation it captions the row
 * templates that it finds below itself, and on start it ties the viewport to the HUD camera. Its
 * columns, position and corners are set from outside, and AddItem puts in rows that can be
 * dragged.
 */
#include "hud/core/widgets/list_view.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/layout/viewport.hpp"
#include "hud/core/hud_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

// Paths from the list's own node to the labels of the row templates, each with the key of its
// text. They must match the node names exactly: WhenCreated skips a path that it cannot find, so a
// renamed node simply stays without its caption.
constexpr CaptionAt kRowCaptions[] = {
    {"Offset/ArenaFreshItem/btnViewInfo/Label", "LABLE_190"},
    {"Offset/ArenaFreshItem/btnViewInfo/labDisabel", "LABLE_190"},
    {"Offset/FriendItem/buttons/btnViewInfo/labSel", "LABLE_192"},
    {"Offset/FriendItem/buttons/btnGive/labSel", "LABLE_193"},
    {"Offset/FriendItem/buttons/btnAdd/labSel", "LABLE_194"},
    {"Offset/FriendItem/buttons/btnChallegen/labSel", "LABLE_195"},
    {"Offset/ArenaItem/labName", "LABLE_196"},
    {"Offset/ArenaItem/buttons/btnViewInfo/labTianZhan", "LABLE_197"},
    {"Offset/ArenaItem/buttons/btnViewInfo/labFuChou", "LABLE_198"},
    {"Offset/PlayerMsg/clothes/Label", "LABLE_199"},
    {"Offset/PlayerMsg/gun1/Label", "LABLE_200"},
    {"Offset/PlayerMsg/fashion/Label", "LABLE_201"},
    {"Offset/PlayerMsg/hat/Label", "LABLE_202"},
    {"Offset/PlayerMsg/btnInfo/Label", "LABLE_203"},
    {"Offset/PlayerMsg/shoes/Label", "LABLE_204"},
    {"Offset/PlayerMsg/pants/Label", "LABLE_205"},
    {"Offset/FubenListItem/labNew", "LABLE_209"},
    {"Offset/FubenListItem/labPass", "LABLE_210"},
    {"Offset/FubenListItem/labLock", "LABLE_211"},
    {"Offset/FubenListItem/lock/labmsg", "LABLE_212"},
    {"Offset/BagInfo/btnSort/Label", "LABLE_214"},
    {"Offset/BagInfo/btnDsty/Label", "LABLE_215"},
    {"Offset/BagInfo/btnSell/Label", "LABLE_216"},
    {"Offset/FuBenItem/labMp", "LABLE_217"},
    {"Offset/XianShiShopItem/btnBuy/labSel", "LABLE_218"},
    {"Offset/TaskItem/labName", "LABLE_219"},
    {"Offset/TaskItem/buttons/btnViewInfo/labText", "LABLE_220"},
    {"Offset/ShopItem/btnBuy/labSel", "LABLE_221"},
    {"Offset/MailItem/labTitle", "LABLE_222"},
    {"Offset/ChallengeTaskItem/btnAward/Label", "LABLE_223"},
};

}  // namespace

REGISTER_COMPONENT(ListView);

void ListView::WhenCreated() {
    // A list carries only the row templates that it needs.
    for (const CaptionAt& caption : kRowCaptions) {
        if (const Ref<Node> label = Host().Find(caption.path)) SetCaption(label, caption.key);
    }
}

void ListView::WhenStarted() { ui::At<ui::Viewport>(listCamera).sourceCamera = HUDManager::Instance().mHUDCamera; }

int ListView::Columns() const { return ui::At<ui::Table>(itemContent).columns; }

void ListView::SetColumns(int columns) { ui::At<ui::Table>(itemContent).columns = columns; }

// The z is set to 0 as well, so a depth that the template gave the content is not kept.
void ListView::SetContentOffSet(float x, float y) { itemContent->SetPosition({x, y, 0}); }

void ListView::SetRect(Ref<Node> /*bg*/, Ref<Node> topLeft, Ref<Node> bottomRight) {
    ui::Viewport& viewport = ui::At<ui::Viewport>(listCamera);
    // The viewport is given the nodes and not their positions, so both corners have to stay in the
    // scene while the list is shown.
    viewport.topLeft = topLeft;
    viewport.bottomRight = bottomRight;
}

void ListView::AddItem(Node& item) {
    ui::AddChild(itemContent, item);
    // An item that already has a DragCamera keeps that one and has it pointed at this list's
    // camera, so an item can come from another list without gaining a second.
    item.GetOrAdd<ui::DragCamera>().draggableCamera = listCamera->Get<ui::DraggableCamera>();
}

void ListView::Describe(engine::Fields& field) {
    field("anchor", anchor);
    field("listCamera", listCamera);
    field("itemContent", itemContent);
}

}  // namespace nightreap
