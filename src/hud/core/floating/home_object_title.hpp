#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// The name over an object of the home room. It fades in, and pulses while there is something to do there.
class HomeObjectTitle final : public BaseWindow {
public:
    void OnAwake() override;
    void OnStart() override;

    bool isNotice() const { return _isNotice; }
    void SetIsNotice(bool isNotice);

    void Describe(engine::Fields& field) override;

    Ref<ui::Label> txtTitle;

private:
    void AlphaShow();

    Ref<Node> noticeGo;
    bool _isNotice = false;
};

}  // namespace nightreap
