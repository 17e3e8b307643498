#pragma once

#include "engine/scene/component.hpp"
#include "framework/singleton.hpp"

namespace Loomkit {

struct UIOutletInfo {
    std::string Name;
    /// A note for whoever edits the template; nothing reads it.
    std::string ComponentType;
    Ref<Node> Object;

    void Describe(engine::Fields& field);
};

/// A template's widgets by name, so that a view need not know where they lie.
class BaseOutlet : public engine::Component {
public:
    std::vector<UIOutletInfo> OutletInfos;

    /// The node of the first entry of that name; none for an unknown name.
    virtual Ref<Node> Get(std::string_view name) const;

    /// The T on the first living node of that name.
    template <class T>
    Ref<T> Get(std::string_view name) const {
        for (const UIOutletInfo& info : OutletInfos) {
            if (info.Name == name && info.Object) return info.Object->Get<T>();
        }
        return {};
    }

    void Describe(engine::Fields& field) override;
};

using IUIOutlet = BaseOutlet;

/// On the root of a window's template.
class UIOutlet final : public BaseOutlet {};
/// On the root of a list item's template.
class UIItemOutlet final : public BaseOutlet {};

/// Base of the code behind one list item.
class BaseUIItem : public engine::Object {
public:
    void InitUIItem(Node& obj, bool isActive);
    Ref<Node> TF() const { return _obj; }

protected:
    virtual void InitializeComponent() = 0;
    virtual void Initialize() {}

    Ref<IUIOutlet> Outlet;

private:
    Ref<Node> _obj;
};

}  // namespace Loomkit
