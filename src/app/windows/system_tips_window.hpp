#pragma once

#include <deque>

#include "app/windows/basic_window.hpp"
#include "engine/ui/widgets/label.hpp"

namespace Tolvane {

/// One tip, which rises from the model's place and ends a few seconds later.
class SystemTipsUI final : public engine::Object {
public:
    SystemTipsUI(Node& model, Handler<SystemTipsUI&> onEnd);

    void Show(std::string_view text);
    /// Also calls off its end.
    void Hide();

private:
    Vec3 _startVector3;
    Ref<Node> _obj;
    Ref<engine::ui::Label> _text;
    Handler<SystemTipsUI&> _Action;
    /// Counts the hides, so that an earlier use's delay does not end a later one.
    int use_ = 0;
};

/// Floating tips. Each `SetData` with a text shows one more.
class SystemTipsWindow final : public BasicWindow {
public:
    ELayer Layer() const override { return ELayer::TopLayer; }
    std::string ViewName() const override { return "SystemTipsWindow"; }

    void Init(int type) override;
    void SetData(const std::any& data) override;
    void Hide() override;

private:
    void InitializeComponent() override { TipTemplate = Outlet->Get("Prefab"); }
    void OnEndCallBack(SystemTipsUI& tip);

    std::deque<Shared<SystemTipsUI>> _pool;
    std::vector<Shared<SystemTipsUI>> _list;
    Ref<Node> TipTemplate;
};

}  // namespace Tolvane
