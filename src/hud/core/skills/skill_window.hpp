#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class SkillDragDropItem;
class SkillListItem;
struct SCMD15010;

/// Lists the player's skills, and upgrades or equips the selected one.
class SkillWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;

    void OnSelSkill(Ref<Node> go);
    void OnGradeSkill();
    void OneKeyUpdateSkill();
    void OnEquipSkill();

    /// Marks the skill slots on which an icon was dropped.
    void changeSkill(int skillid, Vec3 vec3);
    void StartDrag();

    void Describe(engine::Fields& field) override;

private:
    void BuildList();
    /// Empty while none is selected, or when the player no longer has it.
    Shared<SkillVo> selSkill() const;
    void Send(int action) const;
    void OnSkillChanged(const SCMD15010& reply);
    void RefreshSelection();

    void ShowDetail();
    void ShowPrices(const SkillVo& skill);
    void LayOutButtons(bool canEquip);

    std::vector<Ref<ui::Picture>> skillIcons;
    Ref<SkillDragDropItem> dragItem;
    Ref<Node> btnUpgrd;
    Ref<Node> btnOneKeyUpgrade;
    Ref<Node> btnEquip;
    Ref<Node> needGold;
    Ref<Node> needCash;
    Ref<ui::Picture> icon;
    Ref<ui::Label> labName;
    Ref<ui::Label> txtNowLV, txtNowCD, labNowDes;
    Ref<ui::Label> txtNextLV, txtNextCD, labNextDes;
    Ref<ui::Label> txtNeedLV, txtNeedGold, txtNeedGold2;
    Ref<ui::Label> labTips;
    Ref<ui::Table> listContent;

    std::vector<Ref<SkillListItem>> skillList;
    /// The highlighted row. Equipping rebuilds the list without one, while the skill stays selected.
    Ref<SkillListItem> selItem;
    std::optional<int> selSkillId;
    /// Its upgrades and its equipping, one at a time.
};

}  // namespace nightreap
