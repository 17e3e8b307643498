/*
 * Draws one cell of the check-in calendar from its record. SetData fills in the gift and its
 * count, then dresses the cell by status: 1 can be taken, 2 has been taken. SetCheked gives the
 * taken look, both for a record that arrives as taken and for a cell that the window marks after a
 * check-in.
 */
#include "hud/home/shops/dialy_check_item.hpp"

#include "game/base/records/task_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr int kDue = 1;
constexpr int kTaken = 2;
constexpr Vec2 kIconSize{106, 106};
constexpr Color kTakenTint{0.28444445f, 0.23137255f, 0.23137255f};

}  // namespace

REGISTER_COMPONENT(DialyCheckItem);

bool DialyCheckItem::IsDue() const { return dialyCheckVO->status == kDue; }

void DialyCheckItem::SetData(Shared<DialyCheckVO> vo) {
    dialyCheckVO = std::move(vo);
    ui::Show(btnChecked, false);
    const Shared<GoodsBasic> goods = GoodsListManage::Instance().getBasicGood(dialyCheckVO->goods);
    // Goods without a basic record still get an icon, named by their id: goods 7 loads "icon_7".
    const std::string iconName = goods ? goods->icon : fmt::format("icon_{}", dialyCheckVO->goods);
    icon->SetTexture(ResourcesManager::Instance().LoadGoodsIcon(iconName));
    icon->SetSize(kIconSize);
    labNum->SetText(fmt::format(" x{}", dialyCheckVO->num));

    ui::Button& button = ui::At<ui::Button>(*this);
    // Press feedback colours the icon and not the whole cell, and only while the gift is due.
    button.SetTintTarget(icon->Host());
    button.SetTinting(IsDue());
    if (IsDue()) bgSprite->SetSprite("registeritk02");
    if (dialyCheckVO->status == kTaken) SetCheked();
}

void DialyCheckItem::SetCheked() {
    // Clearing the handler keeps a taken cell from sending a second check-in.
    ui::OnClick(*this, nullptr);
    ui::At<ui::Button>(*this).SetTinting(false);
    bgSprite->SetSprite("bbznk02");
    ui::Show(btnChecked);
    labNum->SetText(" ");
    icon->color = kTakenTint;
}

void DialyCheckItem::Describe(engine::Fields& field) {
    field("icon", icon);
    field("labNum", labNum);
    field("bgSprite", bgSprite);
    field("btnChecked", btnChecked);
}

}  // namespace nightreap
