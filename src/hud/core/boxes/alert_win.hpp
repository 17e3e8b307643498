#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The message box with OK, or with OK and Cancel.
class AlertWin final : public BaseWindow {
public:
    AlertWin() { isModle = true; }

    AlertMessageType Type() const { return _type; }
    /// A long message gets a larger box, as large as the screen allows, rather than letters too small to read.
    void SetMessage(std::string_view text);
    /// Lays the buttons out.
    void SetType(AlertMessageType type);

    void Initialize() override;
    void OnStart() override;
    void OnOK();
    void OnCancle() { Close(); }

    void Describe(engine::Fields& field) override;

    Ref<ui::Label> Messsage;

private:
    /// Grows or shrinks the box around a room of that size for the text.
    void Resize(engine::Vec2 room);

    Ref<Node> OKBtn;
    Ref<Node> CancleBtn;
    AlertMessageType _type = AlertMessageType::TIP;
    /// The template's room for the text, and the one that it has now.
    engine::Vec2 templateRoom_;
    engine::Vec2 room_;
    float buttonY_ = 0;
};

}  // namespace nightreap
