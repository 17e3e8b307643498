/*
 * Shows one map's state in a mode as locked, new or cleared, and reports taps on open maps.
 * SetData stores the open and cleared flags, which Select and OnClick read later, so a row needs
 * its data before either is used.
 */
#include "hud/core/map/fu_ben_list_item.hpp"

#include "game/base/records/map_records.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(FuBenListItem);

void FuBenListItem::OnAwake() {
    SetCaption(labPass, "LABLE_210");
    SetCaption(labNew, "LABLE_209");
    SetCaption(labLock, "LABLE_211");
    ui::OnClick(*this, {this, &FuBenListItem::OnClick});
}

void FuBenListItem::SetData(Shared<MapVO> map, int model) {
    mapVO = std::move(map);
    const MapInMode progress = MapInMode::Of(*mapVO, model);
    isOpened = progress.isOpened();
    isPass = progress.isPass();

    labName->SetText(mapVO->name);
    labPower->SetText(TextOf("FUBEN_WINDOW_POWER") + engine::ToText(progress.energy));
    ui::Show(labPower, isOpened);
    ui::Show(labPass, isPass);
    ui::Show(labNew, isOpened && !isPass);
    // Stars count only on a cleared map: with 2, the first two nodes show and the rest hide.
    for (int i = 0; i < std::ssize(Stars); ++i) ui::Show(Stars[i], isPass && i < progress.stars);

    ui::Show(labClose, !isOpened);
    ui::Show(spLock, !isOpened);
    if (isOpened) ui::Show(labLockMsg, false);
    // Has to follow the flags above, since the background depends on isOpened. It also means that
    // new data or a change of mode drops the selection.
    Select(false);
}

void FuBenListItem::Select(bool selected) {
    // Being selected wins over being open or locked.
    bg->SetSprite(selected ? "listselbg" : isOpened ? "instance02" : "instance03");
}

void FuBenListItem::OnClick() {
    if (isOpened) OnClickFuBenListItem(this, mapVO);
}

void FuBenListItem::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labPower", labPower);
    field("labNew", labNew);
    field("labPass", labPass);
    field("labLock", labLock);
    field("labClose", labClose);
    field("labLockMsg", labLockMsg);
    field("spLock", spLock);
    field("bg", bg);
    field("Stars", Stars);
}

}  // namespace nightreap
