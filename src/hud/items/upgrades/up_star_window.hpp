#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

struct EquiStarVO;

/// Raises a gun by one star, showing it as it is beside what it would be.
class UpStarWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;

    void ShowWeapon(Shared<EquipVO> equipVO);

    void Describe(engine::Fields& field) override;

private:
    void ShowMaterial(const EquiStarVO& row);
    void ShowPresentValues(const EquiStarVO& row);
    void ShowNextValues(const EquiStarVO& next);
    void ShowNextColumn(const std::array<int, 5>& values);

    void OnOK();
    void OnPolishBack();

    Ref<ui::Picture> equipIcon1;
    Ref<ui::Picture> equipIcon2;
    Ref<ui::Label> labName1;
    Ref<ui::Label> labName2;
    std::vector<Ref<Node>> starArr1;
    std::vector<Ref<Node>> starArr2;
    /// Attack, hit, crit, holes and random properties.
    std::vector<Ref<Node>> properiesArr;
    Ref<ui::Picture> materialIcon;
    Ref<ui::Slider> materialPro;
    Ref<ui::Label> labmaterialNum;
    Ref<Node> btnOK;

    Shared<EquipVO> curEquipVO;
};

}  // namespace nightreap
