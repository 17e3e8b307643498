#pragma once

#include "hud/core/base_window.hpp"
#include "hud/items/tips/skill_buttons.hpp"

namespace nightreap {

class WeaponShow;
struct CCMD30011;

/// The offer of a five-star gun to try: its turning model, its stats and skills, and a button that takes it.
class ShiYongLiBao final : public BaseWindow {
public:
    void OnStart() override;
    void OnClose(Ref<Node> button = {}) override;
    void Describe(engine::Fields& field) override;

private:
    void InitUI();
    void ShowGun(const Shared<EquipVO>& weapon);
    void ShowStats(const EquipVO& weapon) const;
    void ShowSkills(size_t count);
    /// One step for each star, and a last that slides the blocks in.
    void ShowStart();
    void OnClickHandler();
    void OnWeaponDrag(Ref<Node> go, Vec2 delta);

    Ref<Node> btnPay;
    Ref<Node> gun;
    Ref<Node> gun_other;
    Ref<Node> spCaoZhi;
    Ref<Node> skillContent;
    std::vector<Ref<Node>> skillArr;
    std::vector<Ref<ui::Label>> WeapoProArr;
    Ref<ui::Label> labWeaponName;

    Ref<WeaponShow> weaponShowBox;
    Ref<Node> newStarCotent;
    SkillButtons skillButtons_{Vec3(50, -220, -500)};
    Shared<CCMD30011> cCMD30011;
    int curStarIndex = 0;
};

}  // namespace nightreap
