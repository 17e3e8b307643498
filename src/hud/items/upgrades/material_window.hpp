#pragma once

#include <set>

#include "hud/core/base_window.hpp"

namespace nightreap {

class EquipInfoPanel;
struct MaterialComposeVO;

/// Lists the backpack's materials by kind, and composes them into better ones or sells them.
class MaterialWindow final : public BaseWindow {
public:
    enum class CURMODE { NORMAL, SALE, DECOM, COMPOSE };
    enum class MaterialType { QIANG, PEIJIAN, FANGJU };

    void OnAwake() override;
    void OnStart() override;
    void OnShowAnimationEnd() override {}
    void OnTabClick(Ref<Node> tab) override;
    void OnClose(Ref<Node> button = {}) override;

    /// Has a cell show the material.
    void updateItem(Node& cell, Shared<EquipVO> item);
    /// " +5" or " +5%" in green; nothing for no gain.
    static std::string AppendPro(int value, bool isPercent);

    void Describe(engine::Fields& field) override;

private:
    /// Lists the current tab's materials. The picked one stays picked when the tab holds it, else the tab's first is.
    void ListTab();
    void AddItem(Shared<EquipVO> item);
    void ClickItemDelegateEvent(Shared<EquipVO> item);
    /// Leaves the compose panel for the picked material's tip.
    void ShowSelectPanle();
    void OnSelNum(int num);
    void OnServerCallBack();

    void WireComposePanel();
    void OnSelectItem();
    void ShowMaterialComposeDetail();
    int ComposeNum() const;
    void SetComposeNum(int count);
    void OnPrevNum() { SetComposeNum(std::max(ComposeNum() - 1, 1)); }
    void OnNextNum() { SetComposeNum(std::min(ComposeNum() + 1, maxNum)); }
    void OnMaxNum() { SetComposeNum(maxNum); }
    void OnSubmitMaterialCompose();

    std::vector<Ref<Node>> tabsArr;
    Ref<ui::ScrollView> listView;
    Ref<Node> listContent;
    Ref<EquipInfoPanel> equipInfoPanel;
    Ref<Node> ComposePartPanle;
    Ref<Node> composeContent;
    Ref<ui::Label> labNUm;

    /// The goods ids that may be listed.
    std::set<int> materialList;
    /// The picked material.
    Shared<EquipVO> weaponVo;
    Shared<MaterialComposeVO> materialComposeVO;
    int maxNum = 99;
    CURMODE curMode = CURMODE::NORMAL;
};

}  // namespace nightreap
