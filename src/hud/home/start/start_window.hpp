#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The title: the game's name and an invitation to tap.
class StartWindow final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;

    void Describe(engine::Fields& field) override;

    /// The start scene binds it to the login.
    Ref<Node> satrtGameBtn;

private:
    Ref<ui::Label> labClick;
    Ref<ui::Label> labVersion;
};

/// Says how far an update of the resources has come.
class UpdateWindow final : public BaseWindow {
public:
    void LoadingSenceDelegateEvent(const std::string& text);
    void OnUpdateFail() {}

    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Label> labMessage;
};

/// Offers three factions, and closes whichever is picked.
class ChooseTribalWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnButtonClick() { Close(); }

    void Describe(engine::Fields& field) override;

private:
    Ref<Node> btn1;
    Ref<Node> btn2;
    Ref<Node> btn3;
};

}  // namespace nightreap
