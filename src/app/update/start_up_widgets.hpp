#pragma once

#include "engine/ui/widgets/label.hpp"
#include "engine/ui/widgets/sprite.hpp"
#include "framework/singleton.hpp"

namespace Tolvane {

/// The loading bar of the first scene.
class UpdateLoading final : public Singleton<UpdateLoading> {
public:
    void Init(Node& container);
    /// Both also show the bar.
    void SetProgressValue(float progress) const;
    void SetTitleAndProgress(std::string_view title, float progress) const;
    void Hide() const;

    /// "Loading...", with that share of the files done.
    void ShowLoading(size_t done, size_t total) const;

private:
    Ref<Node> _container;
    Ref<engine::ui::Sprite> _progress;
    Ref<engine::ui::Label> _text;
};

/// The first scene's message box, with a title and one button.
class ConnectTips final : public Singleton<ConnectTips> {
public:
    void Init(Node& container);
    void Tip(std::string_view tip, Handler<> sureHandler);
    void Hide() const { _container->SetActive(false); }

private:
    void OnSure() const;

    Ref<engine::ui::Label> _title;
    Ref<engine::ui::Label> _text;
    Ref<Node> _container;
    Handler<> _onSureCallBack;
};

}  // namespace Tolvane
