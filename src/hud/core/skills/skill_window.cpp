/*
 * Drives the skill window: it builds the rows, keeps track of the selected skill and sends the
 * requests to upgrade or equip it. A tap on a row goes to OnSelSkill, which moves the highlight
 * and shows the detail. The three buttons go through Send, and the rows and the detail are redrawn
 * when the reply reaches OnSkillChanged. The selection is kept as an id and not as a record, so
 * that each redraw looks up what the manager holds by then.
 */
#include "hud/core/skills/skill_window.hpp"

#include "game/base/audio/audio_manager.hpp"
#include "game/base/hubs.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "hud/core/skills/skill_drag_drop_item.hpp"
#include "hud/core/skills/skill_list_item.hpp"
#include "hud/core/window_kit.hpp"
#include "net/commands/goods_commands.hpp"
#include "net/commands/skill_commands.hpp"

namespace nightreap {
namespace {

constexpr int kUpgradeOnce = 0;
constexpr int kUpgradeFully = 1;
constexpr int kEquip = 3;
constexpr int kUpgradeSound = 1139;
/// How near to a slot an icon must be dropped, in world units.
constexpr float kDropReach = 0.2f;

/// The equipped active skills, the equipped passive ones, and then the others that can be equipped.
std::vector<Shared<SkillVo>> SkillsInListOrder() {
    SkillManager& manager = SkillManager::Instance();
    manager.GetEquipSkill();
    SkillMap listed;
    for (const std::vector<int>* equipped : {&manager.ZDSkillIds, &manager.BDSkillIds}) {
        for (const int id : *equipped) listed.Set(id, manager.GetPlayerSkillById(id));
    }
    for (const auto& [id, skill] : manager.PlayerSkillList) {
        // Skills with an ActType of 0 cannot be equipped: ShowDetail hides the equip button for
        // them too. An equipped skill comes by here a second time under the same id, so the order
        // relies on SkillMap leaving a known id in its first place.
        if (skill->ActType != 0) listed.Set(id, skill);
    }
    return listed.Values();
}

}  // namespace

REGISTER_COMPONENT(SkillWindow);

void SkillWindow::OnAwake() {
    SetCaption(labTips, "LABLE_298");
    SetCaptions(Host().At("Anchor/offset"), {{"right/labNow", "LABLE_281"},
                                             {"right/labeNxt", "LABLE_270"},
                                             {"right/labNeedLV", "LABLE_275"},
                                             {"right/labNeedGold", "LABLE_276"},
                                             {"right/btnUpgrd/labeNxt", "LABLE_277"},
                                             {"right/btnOneKeyUpgrade/labeNxt", "UPGREADE_ONE_KEY"},
                                             {"left/Label", "LABLE_280"}});
    // These stand in while there is no skill to show.
    SetCaption(txtNowLV, "LABLE_266");
    SetCaption(txtNowCD, "LABLE_267");
    SetCaption(labNowDes, "LABLE_269");
    SetCaption(txtNextLV, "LABLE_271");
    SetCaption(txtNextCD, "LABLE_272");
    SetCaption(labNextDes, "LABLE_274");
    BaseWindow::OnAwake();
}

void SkillWindow::OnStart() {
    BaseWindow::OnStart();
    DelegateSkill::Instance().AddChangeSkillFun({this, &SkillWindow::changeSkill});
    OnReply(NetWorkCMD::UPDATE_SKILL, &SkillWindow::OnSkillChanged);
    OnReply(NetWorkCMD::USE_DAOJU, &SkillWindow::RefreshSelection);
    BuildList();
    ui::OnClick(btnEquip, PayingTap({this, &SkillWindow::OnEquipSkill}));
    ui::OnClick(btnUpgrd, PayingTap({this, &SkillWindow::OnGradeSkill}));
    ui::OnClick(btnOneKeyUpgrade, PayingTap({this, &SkillWindow::OneKeyUpdateSkill}));
}

void SkillWindow::OnClose(Ref<Node> button) {
    // Takes out the handler that OnStart added; left in, it would stay bound to a window that has
    // closed.
    DelegateSkill::Instance().RemoveChangeFun({this, &SkillWindow::changeSkill});
    BaseWindow::OnClose(button);
}

void SkillWindow::BuildList() {
    skillList.clear();
    const auto fill = [&](Node& row, const Shared<SkillVo>& skill) {
        skillList.emplace_back(row.Get<SkillListItem>())->SetData(skill);
        // The row has its data by now, which OnSelSkill needs to read the id. Just the first row
        // of the first build gets selected this way: a rebuild finds selSkillId set and leaves the
        // player's choice alone.
        if (!selSkillId) OnSelSkill(row);
    };
    RebuildRows(listContent, "SkillListItem", SkillsInListOrder(), fill, {this, &SkillWindow::OnSelSkill});
}

void SkillWindow::OnSelSkill(Ref<Node> go) {
    if (selItem) selItem->OnSelect(false);
    selItem = go->Get<SkillListItem>();
    selItem->OnSelect(true);
    selSkillId = selItem->skillVo->Id;
    ShowDetail();
}

Shared<SkillVo> SkillWindow::selSkill() const {
    return selSkillId ? SkillManager::Instance().GetPlayerSkillById(*selSkillId) : nullptr;
}

void SkillWindow::OnGradeSkill() { Send(kUpgradeOnce); }

void SkillWindow::OneKeyUpdateSkill() { Send(kUpgradeFully); }

void SkillWindow::OnEquipSkill() { Send(kEquip); }

void SkillWindow::Send(int action) const {
    // With no selection, as when the list came out empty, a tap sends nothing. One command serves
    // all three buttons, told apart by the action: 0, 1 or 3.
    if (selSkillId) SendDataToServer(NetWorkCMD::UPDATE_SKILL, Make<CCMD15303>(*selSkillId, action));
}

void SkillWindow::OnSkillChanged(const SCMD15010& reply) {
    // Equipping can move a skill to another place in SkillsInListOrder, so the rows are built
    // anew. Any other type counts as an upgrade, which keeps the rows and plays the sound.
    if (reply.type == kEquip) {
        BuildList();
    } else {
        PlaySound(kUpgradeSound, Host());
    }
    // Comes after the rebuild so that it works on the new rows. It is also what redraws the
    // detail, because BuildList does not do so once a skill is selected.
    RefreshSelection();
}

void SkillWindow::RefreshSelection() {
    for (const Ref<SkillListItem>& row : skillList) row->ReFresh();
    ShowDetail();
}

void SkillWindow::changeSkill(int /*skillid*/, Vec3 vec3) {
    for (const Ref<ui::Picture>& slot : skillIcons) {
        // Each axis is tested by itself: a drop 0.15 across and 0.25 up from a slot misses it.
        // Depth is not compared, and the loop goes on after a hit, so two slots within reach are
        // both marked.
        const Vec3 distance = glm::abs(slot->Host().Position() - vec3);
        if (distance.x > kDropReach || distance.y > kDropReach) continue;
        slot->SetTexture(ResourcesManager::Instance().LoadGoodsIcon("icon_skill_3"));
    }
}

void SkillWindow::StartDrag() {
    if (dragItem) dragItem->SetEnabled(true);
}

void SkillWindow::Describe(engine::Fields& field) {
    BaseWindow::Describe(field);
    field("skillIcons", skillIcons);
    field("dragItem", dragItem);
    field("btnUpgrd", btnUpgrd);
    field("btnOneKeyUpgrade", btnOneKeyUpgrade);
    field("btnEquip", btnEquip);
    field("needGold", needGold);
    field("needCash", needCash);
    field("icon", icon);
    field("labName", labName);
    field("txtNowLV", txtNowLV);
    field("txtNowCD", txtNowCD);
    field("labNowDes", labNowDes);
    field("txtNextLV", txtNextLV);
    field("txtNextCD", txtNextCD);
    field("labNextDes", labNextDes);
    field("txtNeedLV", txtNeedLV);
    field("txtNeedGold", txtNeedGold);
    field("txtNeedGold2", txtNeedGold2);
    field("labTips", labTips);
    field("listContent", listContent);
}

}  // namespace nightreap
