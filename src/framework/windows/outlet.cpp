/*
 * Lets the code behind windows and list items reach template nodes by name, and binds an item's
 * code to its node.
 */
#include "framework/windows/outlet.hpp"

#include <algorithm>

#include "engine/scene/fields.hpp"

namespace Loomkit {

REGISTER_COMPONENT(UIOutlet);
REGISTER_COMPONENT(UIItemOutlet);

void UIOutletInfo::Describe(engine::Fields& field) {
    field("Name", Name);
    field("ComponentType", ComponentType);
    field("Object", Object);
}

Ref<Node> BaseOutlet::Get(std::string_view name) const {
    const auto info = std::ranges::find(OutletInfos, name, &UIOutletInfo::Name);
    return info == OutletInfos.end() ? nullptr : info->Object;
}

void BaseOutlet::Describe(engine::Fields& field) { field("OutletInfos", OutletInfos); }

void BaseUIItem::InitUIItem(Node& obj, bool isActive) {
    // Node and outlet are set before the two hooks run, so InitializeComponent can already look up
    // widgets through Outlet.
    _obj = obj;
    obj.SetActive(isActive);
    Outlet = obj.Get<UIItemOutlet>();
    InitializeComponent();
    Initialize();
}

}  // namespace Loomkit
