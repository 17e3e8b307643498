#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The message box with OK, or with OK and Cancel.
class AlertWin final : public BaseWindow {
public:
    AlertWin() { isModle = true; }

    AlertMessageType Type() const { return _type; }
    /// Lays the buttons out.
    void SetType(AlertMessageType type);

    void Initialize() override;
    void OnStart() override;
    void OnOK();
    void OnCancle() { Close(); }

    void Describe(engine::Fields& field) override;

    Ref<ui::Label> Messsage;

private:
    Ref<Node> OKBtn;
    Ref<Node> CancleBtn;
    AlertMessageType _type = AlertMessageType::TIP;
};

}  // namespace nightreap
