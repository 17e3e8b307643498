#pragma once

#include "engine/render/camera.hpp"
#include "framework/singleton.hpp"

namespace Tolvane {

/// The first scene's behaviour. It brings the packaged files up to date, starts the framework and the outside
/// services, and hands over to the game's main object; from then on it only runs the framework's frame pump.
class GameMain final : public engine::Component {
public:
    static constexpr int FrameRate = 60;
    static constexpr float Width = 1280;
    static constexpr float Height = 720;

    void Describe(engine::Fields& field) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void AfterFrame() override;
    void WhenFocusChanged(bool focused) override;
    void WhenQuitting() override;

    static void FitScreen();
    void InitDataAndUI() const;
    void OnHotFixUpdate();
    void StartGame();
    void InitLoomkit();
    static void InitializedSDK();
    void InitGame() const;

    /// Off, only errors are printed.
    bool logEnabled = true;
    Ref<engine::Camera> UICamera;
    Ref<Node> MainCamera;
    Ref<Node> Loading;
    Ref<Node> ConnectTip;
    Ref<Node> Canvas;
    Ref<Node> EventSystem;
    /// Inactive until the hand-over.
    Ref<Node> _nightreapMain;
};

}  // namespace Tolvane
