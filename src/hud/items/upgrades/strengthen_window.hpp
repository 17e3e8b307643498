#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

struct SCMD15062;
struct StrengthVO;

/// Strengthens one item: a level for materials and gold, or up to the player's level for cash.
class StrengthenWindow final : public BaseWindow {
public:
    static constexpr int kFromChoiceWindow = 1;

    void Initialize() override;
    void OnStart() override;
    void OnFront() override;

    /// Shows the item with its next level's gains and price.
    void ShowEquipInfo(Shared<EquipVO> vo);

    void Describe(engine::Fields& field) override;

    /// Only a window opened from the list of items offers the way to the materials.
    int fromType = 0;

private:
    void Refresh();
    Shared<StrengthVO> RowOfLevel(int level) const;
    void ShowProperties();
    void ShowMaterials();
    void ShowPrices();
    void SetItem(Ref<ui::Picture> texture, Ref<ui::Label> label, int goodsId, int need);

    void OnClickHandler(Ref<Node> button);
    void OnStrenBack(const SCMD15062& reply);
    void ShowTipInfo();
    void HideEffects();
    void EnableButtons(bool enabled);
    void OnGetMaterial();
    void CloseHandler();

    void SetPrevValue(const std::string& name, float value);
    /// Pops the changes of the last redraw, one after the other.
    void ShowChangeValue();

    Ref<ui::Label> txtTitle;
    Ref<ui::Label> labUGold1;
    Ref<ui::Label> labCash;
    Ref<Node> btnStreng1;
    Ref<Node> btnStreng2;
    Ref<Node> btnGetMaterial;
    Ref<ui::Picture> icon;
    Ref<ui::Picture> materials1, materials2, materials3;
    Ref<ui::Label> txtmaterialsNum1, txtmaterialsNum2, txtmaterialsNum3;
    std::vector<Ref<Node>> StrenProArr;
    std::vector<Ref<Node>> starArr;
    /// The effects of a success and of a failure.
    Ref<Node> qinahuacg_cg;
    Ref<Node> qinahuacg_sb;

    Shared<EquipVO> vo;
    Shared<GoodsBasic> basic;
    Shared<StrengthVO> strengthVO;
    /// The instance ids of the stacks that the next level takes from.
    std::vector<int> materialsList;
    OrderedMap<std::string, float> prevValue;
    OrderedMap<std::string, float> valueChangeDic;
    bool isSuccess = false;
};

}  // namespace nightreap
