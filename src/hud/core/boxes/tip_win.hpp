#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// A message box with no buttons that closes by itself.
class TipWin final : public BaseWindow {
public:
    TipWin() { isModle = true; }

    /// A long message makes the box taller, as far as the screen allows, rather than its letters too small to read.
    void SetMessage(std::string_view text);

    void OnStart() override;
    void Describe(engine::Fields& field) override;

    Ref<ui::Label> Messsage;
};

}  // namespace nightreap
