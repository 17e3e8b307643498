#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// Says that a request to the game server failed. OK sends it again; any other way out drops it.
class NetErrorWindow final : public BaseWindow {
public:
    void Initialize() override;
    void OnStart() override;
    void OnOK();
    void OnClose(Ref<Node> button = {}) override;

    void Describe(engine::Fields& field) override;

private:
    Ref<ui::Label> labMesssage;
    Ref<Node> btnOK;
    bool isOK = false;
};

}  // namespace nightreap
