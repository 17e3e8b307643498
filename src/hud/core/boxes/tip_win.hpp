#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// A message box with no buttons that closes by itself.
class TipWin final : public BaseWindow {
public:
    TipWin() { isModle = true; }

    void OnStart() override;
    void Describe(engine::Fields& field) override;

    Ref<ui::Label> Messsage;
};

}  // namespace nightreap
