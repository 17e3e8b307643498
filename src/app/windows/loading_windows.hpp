#pragma once

#include "app/windows/basic_window.hpp"
#include "engine/ui/widgets/label.hpp"
#include "engine/ui/widgets/sprite.hpp"

namespace Tolvane {

/// Covers the screen while a rewarded advert is being opened, and counts down the time that it has left.
class AdsLoadingWindow final : public BasicWindow {
public:
    ELayer Layer() const override { return ELayer::TopLayer; }
    std::string ViewName() const override { return "AdsLoadingWindow"; }

    void Show() override;
    void Hide() override;

private:
    void InitializeComponent() override;
    void Update();

    float _totalTime = 10;
    float _curTime = 0;
    Ref<engine::ui::Label> TxtLoadAd;
    Ref<engine::ui::Label> TxtTimer;
    Ref<engine::ui::Sprite> Progress;
};

/// Covers the screen while a shell scene loads.
class LoadingWindow final : public BasicWindow {
public:
    ELayer Layer() const override { return ELayer::TopLayer; }
    std::string ViewName() const override { return "LoadingWindow"; }
    bool IsAlpha() const override { return false; }

private:
    void InitializeComponent() override { Text = Outlet->Get<engine::ui::Label>("Text"); }
    void OnChangeLanguage() override;

    Ref<engine::ui::Label> Text;
};

}  // namespace Tolvane
