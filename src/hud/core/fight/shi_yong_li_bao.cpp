/*
 * Builds the trial-gun offer in one go at start, then reveals it in timed steps. InitUI parks the
 * side blocks off the screen, has the local server make the trial and turns its data into both the
 * request for the button and the weapon that is shown. The request must exist before the skills
 * are listed, since they are read from it. ShowStart then calls itself through a timer until the
 * stars are out. The click merely sends the request; the window closes when the reply arrives.
 */
#include "hud/core/fight/shi_yong_li_bao.hpp"

#include "battle/home/home_scene.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/items/equip_utils.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/items/trial_gun.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/window_kit.hpp"
#include "hud/items/preview/weapon_show.hpp"
#include "localserver/local_manager.hpp"
#include "net/commands/goods_commands.hpp"

namespace nightreap {
namespace {

constexpr int kOfferedGun = 40100;
constexpr int kWeaponStar = 5;
constexpr float kGunScale = 350;
constexpr float kGrowSeconds = 0.3f;
constexpr float kStepSeconds = 0.2f;
constexpr float kOutOfSight = 1000;
constexpr float kBlocksY = -145;

std::string StatLine(const char* key, int value) { return fmt::format("{}：[66ff00]{}[-]", TextOf(key), value); }

/// In world units, since the effect camera draws it.
Node& MakeStarHolder() {
    Node& holder = Node::Create("stars");
    holder.SetLayer(LayerType::LayerUIEffect);
    holder.SetLocalScale(Vec3(0.7f));
    holder.SetLocalPosition({-0.38f, 0.25f, 0});
    return holder;
}

}  // namespace

REGISTER_COMPONENT(ShiYongLiBao);

void ShiYongLiBao::OnStart() {
    ui::OnClick(btnPay, {this, &ShiYongLiBao::OnClickHandler});
    OnReply(NetWorkCMD::EQUIP_TEMP_EQUIPMENT, &BaseWindow::HideClose);
    BaseWindow::OnStart();
    InitUI();
}

// The blocks wait 1000 units to either side, at the height of the blocks except for the close
// button, until the last step of ShowStart slides them in. The first star waits for the gun to
// finish growing.
void ShiYongLiBao::InitUI() {
    ui::Place(closeBtn, kOutOfSight, 0);
    ui::Place(gun_other, kOutOfSight, kBlocksY);
    for (const Ref<Node>& block : {spCaoZhi, skillContent, btnPay}) ui::Place(block, -kOutOfSight, kBlocksY);
    if (const Shared<HomeScene> home = HomeScene::Current()) home->CoverRoom(Host());

    const Shared<SCMD30012> trial = LocalManager::Instance().MakeTryWeapon(kOfferedGun);
    // Kept as a member because the click sends this same request later.
    cCMD30011 = Make<CCMD30011>(trial->goods_id, kWeaponStar, std::vector{20004, 20008, 20025}, trial->partList);
    const Shared<EquipVO> weapon = MakeTrialGun(trial->goods_id, kWeaponStar, trial->partList);
    ShowGun(weapon);
    ShowStats(*weapon);
    ShowSkills(trial->skillIdList.size());
    After(kGrowSeconds, &ShiYongLiBao::ShowStart);
}

void ShiYongLiBao::ShowGun(const Shared<EquipVO>& weapon) {
    weaponShowBox = gun->Add<WeaponShow>();
    ui::ScaleTo(weaponShowBox->ShowWeapon(weapon, {0, 0, -250}, Vec3(1)), kGunScale, kGrowSeconds);
    ui::OnDrag(gun, {this, &ShiYongLiBao::OnWeaponDrag});
    labWeaponName->SetText(weapon->basic()->goods_name);
}

// The order of the lines must match the labels in WeapoProArr, which needs at least six entries:
// at() throws on a shorter list. The fifth line is built by hand because its value is converted to
// text and followed by a unit.
void ShiYongLiBao::ShowStats(const EquipVO& weapon) const {
    const std::array lines{
        StatLine("LABEL21", weapon.attack),
        StatLine("LABEL24", weapon.hit),
        StatLine("LABEL26", weapon.crit),
        StatLine("SHE_CHENG", weapon.att_distan),
        fmt::format("{} : [66ff00]{}{}[-]", TextOf("SHE_SHU"),
                    EquipUtils::MakeEquipPropertyValue(weapon.weapon_speed, false), TextOf("SHE_SHU_DANWEI")),
        StatLine("LABEL30", weapon.bullet_num),
    };
    for (size_t i = 0; i < lines.size(); ++i) WeapoProArr.at(i)->SetText(lines[i]);
}

// The ids come from the request and the limit from the trial's own skill list. With three ids and
// a count of 2, the first two are shown and the third is passed over.
void ShiYongLiBao::ShowSkills(size_t count) {
    std::vector<Shared<SkillVo>> skills;
    for (const int id : cCMD30011->skillIdList) {
        if (skills.size() < count) skills.push_back(SkillManager::Instance().GetSkillVOByTypeId(id));
    }
    skillButtons_.Show(skillArr, skills);
}

// Runs six times for five stars. The calls at about 0.3, 0.5, 0.7, 0.9 and 1.1 seconds each add a
// star, at x = 0, 0.27, 0.54, 0.81 and 1.08; the one at 1.3 finds curStarIndex at 5, moves the
// blocks in and sets no further timer.
void ShiYongLiBao::ShowStart() {
    // Made on the first step and kept, so that later steps add their stars to the same holder.
    if (!newStarCotent) newStarCotent = MakeStarHolder();
    if (curStarIndex < kWeaponStar) {
        Node& star = ui::AddChild(newStarCotent, ResourcesManager::Instance().InstantiateEffect("QHxingxing"));
        ui::Place(star, static_cast<float>(curStarIndex++) * 0.27f, 0.5f);
        return After(kStepSeconds, &ShiYongLiBao::ShowStart);
    }
    ui::MoveTo(gun_other, {-213, kBlocksY, 0}, kStepSeconds);
    ui::MoveTo(spCaoZhi, {96, -167, 0}, kStepSeconds);
    ui::MoveTo(skillContent, {0, 212.4f, 0}, kStepSeconds);
    ui::MoveTo(btnPay, {0, 93, 0}, kStepSeconds);
    ui::MoveTo(gun, {0, 62, 0}, kStepSeconds);
    ui::MoveTo(closeBtn, {}, kStepSeconds);
}

void ShiYongLiBao::OnClickHandler() { SendDataToServer(NetWorkCMD::EQUIP_TEMP_EQUIPMENT, cCMD30011); }

void ShiYongLiBao::OnWeaponDrag(Ref<Node> /*go*/, Vec2 delta) { weaponShowBox->OnDrag(delta); }

// The star holder was created without this window as its parent, so it has to be destroyed here by
// hand.
void ShiYongLiBao::OnClose(Ref<Node> button) {
    skillButtons_.CloseTip();
    ResourcesManager::DestorySceneObject(newStarCotent);
    BaseWindow::OnClose(button);
}

void ShiYongLiBao::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("btnPay", btnPay);
    field("gun", gun);
    field("gun_other", gun_other);
    field("spCaoZhi", spCaoZhi);
    field("skillContent", skillContent);
    field("skillArr", skillArr);
    field("WeapoProArr", WeapoProArr);
    field("labWeaponName", labWeaponName);
}

}  // namespace nightreap
