#pragma once

#include "engine/core/single.hpp"
#include "engine/ui/rect.hpp"
#include "hud/core/base_window.hpp"

namespace nightreap {

/// A one-line notice that floats over every window and goes by itself.
class FlowFontTips final : public BaseWindow {
public:
    void Show(const std::string& msg, float time);
    void OnStart() override;
    void OnFinished();

    void Describe(engine::Fields& field) override;

private:
    void EachStep() override {
        StayInSight();
        MakeWay();
    }

    void StayInSight();
    /// Moves the tip off whatever it must never cover, which may come or go while it is shown.
    void MakeWay();
    /// What it covers from its place, in its parent's units: the banner slides in, and covers the way it comes too.
    ui::Rect Footprint() const;

    Ref<ui::Label> labMsg;
    Ref<ui::Panel> mPanel;
    /// Where it is shown when nothing is in the way.
    Vec3 place_{0};
};

/// Shows floating tips. They are not queued: each lies over the ones before.
class FontTipsManager : public engine::Single<FontTipsManager> {
public:
    void ShowTip(const std::string& msg, float time = 2);

    /// The newest tip.
    Ref<FlowFontTips> tipsCls;
};

}  // namespace nightreap
