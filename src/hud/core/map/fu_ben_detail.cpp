/*
 * Fills the side panel for the picked map and passes a tap on start to its owner as a request to
 * get ready, not yet to fight. The name and description come from the map itself, while the
 * recommended level and the drop depend on the mode. SetData must run before the start button is
 * used, since the tap reads the stored map.
 */
#include "hud/core/map/fu_ben_detail.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

REGISTER_COMPONENT(FuBenDetail);

void FuBenDetail::OnAwake() {
    ui::OnClick(btnStart, {this, &FuBenDetail::OnStartClick});
    // The home scene is looked up at the moment of the tap, not when the handler is set.
    ui::OnClick(btnUpEquip, [] { HomeScene::Current()->OnShowStrenWindow(); });
    ui::OnClick(btnUpSkill, [] { HomeScene::Current()->OnShowSkillWindow(); });
}

void FuBenDetail::OnStart() {
    // Parked to the side first, so that the move below has a distance to slide in from.
    ui::Place(*this, ParkingDistance(), 0);
    ui::MoveTo(*this, kRightPanelPlace, kPanelInSeconds);
    ShowNotices();
}

void FuBenDetail::SetData(Shared<MapVO> map, int model) {
    mapVO = std::move(map);
    const MapInMode mode = MapInMode::Of(*mapVO, model);
    const Shared<PlayerBaseVo> player = RoleManager::Instance().roleBaseInfo();
    labName->SetText(mapVO->name);
    labPower->SetText(fmt::format("{}/{}", player->energy, player->max_energy));
    labRCLevel->SetText(TextOf("FUBEN_WINDOW_RE_LEVEL") + engine::ToText(mode.recommendedLevel));
    labInfo->SetText(mapVO->msg);
    ShowDrop(mode.dropId);
    ui::Show(*this);
}

void FuBenDetail::ShowDrop(int dropId) {
    // Each slot is hidden through its parent, so whatever surrounds the picture goes with it.
    // Clearing all of them first keeps the last map's drop from staying when this one has none.
    for (const auto* slots : {&Drop, &Monsters}) {
        for (const Ref<ui::Picture>& slot : *slots) ui::Show(slot->Host().Parent(), false);
    }
    const Shared<GoodsBasic> goods = ShownDropOf(dropId);
    if (!goods) return;
    // At most one drop is shown, in the first slot; at() throws if the layout gives no slots.
    Drop.at(0)->SetTexture(ResourcesManager::Instance().LoadGoodsIcon(goods->icon));
    ui::Show(Drop.at(0)->Host().Parent());
}

void FuBenDetail::ShowNotices() {
    ui::Show(notice2, NoticeManager::Instance().CheckEquipUpGrade());
    ui::Show(notice3, NoticeManager::Instance().CheckSkillUpGrade());
}

void FuBenDetail::OnStartClick() { OnStarFuBenDelegateEvent(mapVO->id, FuBenStep::kGetReady); }

void FuBenDetail::Describe(engine::Fields& field) {
    field("labName", labName);
    field("labPower", labPower);
    field("labRCLevel", labRCLevel);
    field("labInfo", labInfo);
    field("Drop", Drop);
    field("Monsters", Monsters);
    field("btnStart", btnStart);
    field("btnUpEquip", btnUpEquip);
    field("btnUpSkill", btnUpSkill);
    field("notice2", notice2);
    field("notice3", notice3);
}

}  // namespace nightreap
