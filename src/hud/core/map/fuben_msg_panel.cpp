#include "hud/core/map/fuben_msg_panel.hpp"

#include "engine/text/text.hpp"
#include "game/base/hubs.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "hud/core/map/map_modes.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {

namespace {

constexpr Vec2 kFirstMonster{-390, -90};
constexpr float kMonsterStep = 120;

}  // namespace

REGISTER_COMPONENT(FubenMsgPanel);

void FubenMsgPanel::Initialize() {
    SetCaptions(*this, {{"labTitle", "LABLE_167"},
                        {"btnInit/Label", "LABLE_168"},
                        {"labDrop", "LABLE_169"},
                        {"btnClean/Label", "LABLE_170"}});
    for (const Ref<Node>& button : {btnInit, btnClose, btnClean}) ui::OnClick(button, {this, &FubenMsgPanel::OnClick});
}

void FubenMsgPanel::Show(Shared<CityVO> city, Shared<MapVO> map) {
    _cityVO = std::move(city);
    _map = std::move(map);
    labTitle->SetText(_map->name);
    labMp->SetText("20/100");
    labMsg->SetText(_map->msg);
    if (const Shared<GoodsBasic> goods = ShownDropOf(_map->dropid)) {
        imgDrop->SetTexture(ResourcesManager::Instance().LoadGoodsIcon(goods->icon));
    }
    ShowMonsters();
}

void FubenMsgPanel::ShowMonsters() {
    float x = kFirstMonster.x;
    for (const std::string& entry : engine::Split(_map->showMonster, ',')) {
        const std::optional<int> id = engine::TryParseInt(entry);
        if (const Shared<MonsterVo> monster = id ? MonsterManager::Instance().GetMonsterVo(*id) : nullptr) {
            Node& item = AddRow(boxMonster, "FuBenMstItem");
            ui::SetPicture(item, "icon", ResourcesManager::Instance().LoadTexture("mstIcon/" + monster->Icon));
            ui::Place(item, x, kFirstMonster.y);
        }
        x += kMonsterStep;
    }
}

void FubenMsgPanel::OnClick(Ref<Node> button) {
    if (button == btnClean) return;
    Close();
    if (button != btnInit) return;
    SceneManager::Instance().RequestEnterScence(_cityVO->id, _map->id);
    DelegateFuben::Instance().RunClose();
}

void FubenMsgPanel::OnClose(Ref<Node> button) {
    BaseWindow::OnClose(button);
    DelegateFuben::Instance().RunClose();
}

void FubenMsgPanel::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("labTitle", labTitle);
    field("labMp", labMp);
    field("labMsg", labMsg);
    field("btnInit", btnInit);
    field("btnClose", btnClose);
    field("btnClean", btnClean);
    field("boxMonster", boxMonster);
    field("imgDrop", imgDrop);
}

}  // namespace nightreap
