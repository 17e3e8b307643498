/*
 * Runs the touch controls of a fight. A press on the move area brings the stick to the finger and
 * hands the press to its thumb, and a release sends it back to rest. Skill taps go out through a
 * handler, whereas item taps are spent and applied here. Trial skills queue up and fly in one at a
 * time: TryTempSkill starts ShowEffect, whose timer ends in ShowSkillBtn, which starts the next.
 */
#include "hud/core/fight/joystick.hpp"

#include "battle/characters/player_character.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/display/display.hpp"
#include "engine/scene/template.hpp"
#include "game/base/character/base_weapon.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/type2_skill_id_manager.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/bag_pack_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/fight/joystick_thumb.hpp"
#include "hud/core/fight/skill_button.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/window_kit.hpp"

namespace nightreap {
namespace {

constexpr int kAmmunition = GoodsType::SUB_TYPE_15;
constexpr const char* kFirstSkillStep = "61";
constexpr float kStickFadeSeconds = 0.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kRefillSeconds = 0.5f;
constexpr float kFlightSeconds = 0.8f;

}  // namespace

REGISTER_COMPONENT(Joystick);

void Joystick::Initialize() {
    FightCalculate::Instance().Start();
    ui::OnPress(moveAera, {this, &Joystick::OnPressHandler});
    ui::OnClick(btnReset, {this, &Joystick::OnResetClip});
    ResetSkill();
}

void Joystick::OnStart() {
    // Must be read before the stick is first let go, since HidenJoystickLeft puts it back to this
    // place.
    oldJoystickLeftPos = joystickLeft->LocalPosition();
    HidenJoystickLeft();
}

void Joystick::OnPressHandler(Ref<Node> area, bool pressed) {
    if (!pressed) return HidenJoystickLeft();
    joystickLeft->SetPosition(ui::WorldPointAt(area, ui::CurrentFinger().value().position));
    ui::FadeTo(joystickLeft, 1, kStickFadeSeconds);
    ui::FadeTo(joystickMove, 1, kStickFadeSeconds);
    // The thumb has to be in the middle before OnPress, which takes its current place as the
    // centre of its travel.
    joystickMove->Host().SetLocalPosition({});
    joystickMove->OnPress(true);
}

void Joystick::HidenJoystickLeft() {
    joystickMove->OnPress(false);
    joystickLeft->SetLocalPosition(oldJoystickLeftPos);
}

void Joystick::Hide(bool isShow) {
    // True brings the panels to their place at height 0, and false sends them one screen height
    // down.
    const Vec3 place{0, isShow ? 0 : -engine::ScreenSize().y, 0};
    for (const Ref<Node>& panel : offseList) ui::MoveTo(panel, place, kSlideSeconds);
}

void Joystick::UpdateBulletInfo(const std::string& text) { lblBulletNum->SetText(text); }

void Joystick::ResetSkill() {
    for (const Ref<Node>& slot : btnSkills) slot->SetActive(false);
    btnTry->SetActive(false);
    SkillManager& skills = SkillManager::Instance();
    skills.GetEquipSkill();
    skill = skills.ZDSkillIds;
    // The shorter list sets the limit. With 3 skills and 4 slots the fourth stays hidden, and
    // ShowEffect takes a hidden slot as a free one.
    for (size_t i = 0; i < std::min(skill.size(), btnSkills.size()); ++i) {
        btnSkills[i]->SetActive(true);
        PutSkill(*btnSkills[i], *skills.GetPlayerSkillById(skill[i]), false);
    }

    for (const Ref<Node>& slot : btnDaoJu) slot->SetActive(false);
    // In this scene type the item slots stay hidden, while the skills above are already in place.
    if (CurrentScene()->SceneType == GameSenceType::NEW_STEP_SENCE) return;
    const auto items = EquipManager::Instance().GetFightDaoJu();
    for (size_t i = 0; i < std::min(items.size(), btnDaoJu.size()); ++i) {
        // An item with none left keeps its slot hidden, and the items after it do not move up into
        // that slot.
        if (items[i]->num > 0) PutItem(*btnDaoJu[i], *items[i]);
    }
    daoJuContent->Reposition();
}

// Fills a slot but leaves its visibility to the caller: ResetSkill shows the slot beforehand, and
// ShowEffect hides it until the flight is over. The button component is reused, so a slot can be
// filled again and again.
SkillButton& Joystick::PutSkill(Node& slot, const SkillVo& record, bool isTrial) {
    auto& button = slot.GetOrAdd<SkillButton>();
    button.isTrySkill = isTrial;
    button.SkillId = record.Id;
    button.level = record.level;
    button.skillLevelVo = SkillManager::Instance().GetLevelVo(record.Id, record.level);
    button.onClick = {this, &Joystick::OnUserSkill};
    ui::SetPicture(slot, "icon", ResourcesManager::Instance().LoadSkillIcon(record.Icon));
    return button;
}

void Joystick::PutItem(Node& slot, const EquipVO& item) {
    ui::SetSprite(slot, "Background", fmt::format("daoju_{}", item.subtype));
    ui::SetText(slot, "labNum", item.num);
    slot.SetActive(true);
    auto& button = slot.GetOrAdd<SkillButton>();
    button.gid = item.id;
    button.daojuType = item.subtype;
    button.onClick = {this, &Joystick::OnUserDaoJu};
    // Ammunition has no skill to look up. OnUserDaoJu branches on the same type and does not read
    // the skill id for it.
    if (item.subtype == kAmmunition) return;

    const int skillId = Type2SkillIdManager::Instance().GetSkillIdByType(item.subtype);
    button.SkillId = skillId;
    button.skillLevelVo = SkillManager::Instance().GetSkillVOByTypeId(skillId)->levelVo();
}

void Joystick::HideCD() {
    for (const Ref<Node>& slot : btnSkills) slot->GetOrAdd<SkillButton>().HideCD();
}

void Joystick::ShowSkillCD(int skillId) {
    for (const Ref<Node>& slot : btnSkills) {
        // A slot that has not been filled yet may have no button, and is passed over instead of
        // being given one.
        const Ref<SkillButton> button = slot->Get<SkillButton>();
        if (button && button->SkillId == skillId) button->ShowCD();
    }
}

void Joystick::OnUserDaoJu(Ref<SkillButton> button) {
    const Ref<PlayerCharacter> player = CurrentScene()->Player.As<PlayerCharacter>();
    // The label that PutItem wrote serves as the count. In the check below the spending call
    // stands last, so an empty slot or a missing or dead player costs nothing.
    const int count = engine::ParseInt(ui::TextOf(button, "labNum"));
    // The item works here, so only once its spending has gone out.
    if (count <= 0 || !player || player->IsDeath() || !BagPackManager::Instance().UpdateGoodsNum(button->gid, 1))
        return;

    if (button->daojuType == kAmmunition) {
        player->CurrentWeapon()->CurBullet += EquipManager::Instance().GetEquipById(button->gid)->energy;
        player->ShowBulletNum();
        lblBulletNum->Host().SetLocalScale(Vec3(2));
        ui::ScaleTo(lblBulletNum, 1, kRefillSeconds);
    } else {
        player->UserSkill(button->SkillId, button->level);
        button->ShowCD();
    }
    // The last item takes the label from 1 to 0, and the next tap then ends at the count check.
    ui::SetText(button, "labNum", count - 1);
}

void Joystick::TryTempSkill(int skillId) {
    showSkillList.push_back(skillId);
    // Only one flight can run, because tempButton and skillbtn each hold a single node. A skill
    // that is added meanwhile waits until ShowSkillBtn calls ShowEffect again.
    if (!isShowEffect) ShowEffect();
}

void Joystick::ShowEffect() {
    if (showSkillList.empty()) return;
    const Shared<SkillVo> record = SkillManager::Instance().GetSkillVOByTypeId(showSkillList.front());
    showSkillList.pop_front();
    record->level = 1;
    // The target of the previous flight is visible by now, so the next skill finds another slot.
    // Once all slots are taken, btnTry serves instead.
    const auto free = std::ranges::find_if(btnSkills, [](const Ref<Node>& slot) { return !slot->IsActiveSelf(); });
    skillbtn = free != btnSkills.end() ? *free : btnTry;
    PutSkill(*skillbtn, *record, true).HideCD();
    skillbtn->SetActive(false);

    // Cloned after PutSkill so that the copy carries the new icon. It gets the same parent as the
    // target, which makes the target's local position a valid goal for it.
    tempButton = engine::Clone(*skillbtn, skillbtn->Parent());
    tempButton->SetActive(true);
    tempButton->SetPosition(Host().Position());
    tempButton->SetLocalScale({});
    ui::ScaleTo(tempButton, 1, kFlightSeconds);
    ui::MoveTo(tempButton, skillbtn->LocalPosition(), kFlightSeconds);
    isShowEffect = true;
    // As long as the two tweens, so the real slot replaces the copy just as it lands.
    After(kFlightSeconds, &Joystick::ShowSkillBtn);
}

void Joystick::ShowSkillBtn() {
    ui::Destroy(tempButton);
    skillbtn->SetActive(true);
    // Cleared before ShowEffect, which sets it again if another skill waits. With an empty queue
    // it stays false, and the next TryTempSkill starts at once.
    isShowEffect = false;
    ShowEffect();
    if (skill.empty() && NewStepManager::Instance().CheckNewStep(kFirstSkillStep, true)) CurrentScene()->StoAllAI(true);
}

void Joystick::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("joystickLeft", joystickLeft);
    field("joystickMove", joystickMove);
    field("joystickAttack", joystickAttack);
    field("btnSkills", btnSkills);
    field("btnDaoJu", btnDaoJu);
    field("btnReset", btnReset);
    field("lblBulletNum", lblBulletNum);
    field("btnTry", btnTry);
    field("moveAera", moveAera);
    field("offseList", offseList);
    field("daoJuContent", daoJuContent);
}

}  // namespace nightreap
