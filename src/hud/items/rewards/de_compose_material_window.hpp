#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

class WeaponItem;
struct MaterialDeComposeVO;

/// Shows the materials that decomposing has yielded.
class DeComposeMaterialWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;

    /// By goods id. Those for which there is no cell are left out.
    void ShowSelGoodsList(const OrderedMap<int, Shared<MaterialDeComposeVO>>& dic);
    void OnShowMaterialTip(Ref<Node> button);

    void Describe(engine::Fields& field) override;

private:
    Ref<Node> listTr;
    std::vector<Ref<WeaponItem>> selGoodsUIList;
};

}  // namespace nightreap
