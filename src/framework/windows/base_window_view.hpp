#pragma once

#include "framework/screen/layers_manager.hpp"
#include "framework/windows/contracts.hpp"
#include "framework/windows/outlet.hpp"

namespace Loomkit {

class IWindowView : public IView {
public:
    virtual ELayer Layer() const = 0;
    virtual std::string ViewName() const = 0;
    virtual void Init(int type) = 0;
    virtual void Hide() = 0;
};

class BaseUIPanel {
public:
    /// Which sides take the screen's length. `Constrain` covers the screen in the rectangle's own proportions.
    enum class FullMode { All, Constrain, High, Width };

    /// Does nothing for a node without a rectangle.
    static void FullRect(Node& node, FullMode mode = FullMode::All);
};

/// Owns a window's nodes. A subclass sets `Panel` before `Init`, and binds its widgets in `InitializeComponent`.
class BaseWindowView : public IWindowView, public BaseUIPanel {
public:
    ELayer Layer() const override { return ELayer::WindowLayer; }
    std::string ViewName() const override { return {}; }
    /// A modal window has a background as large as the screen.
    virtual bool IsModel() const { return false; }
    /// Whether a background that is made for it lets the screen show through.
    virtual bool IsAlpha() const { return true; }

    void Init(int type) override;
    void SetData(const std::any&) override {}
    /// Also brings it in front of the other windows of its layer.
    void Show() override;
    void Hide() override;
    void Dispose() override;

protected:
    virtual void InitializeComponent() {}
    virtual Ref<Node> LoadUI(const std::string& /*uiName*/) { return {}; }

    void CreateModelBg();
    void CloseSelf() const;

    Ref<Node> ModelBg;
    Ref<Node> Panel;
    Ref<IUIOutlet> Outlet;

private:
    void PlaceModelBg();

    int _windowType = 0;
};

}  // namespace Loomkit
