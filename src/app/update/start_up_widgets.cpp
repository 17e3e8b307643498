/*
 * Drives the loading bar and the message box of the first scene. The `Init` of each looks up its
 * parts by their paths below the container, and has to run before the other methods use them. The
 * box holds a single handler, which the next `Tip` replaces.
 */
#include "app/update/start_up_widgets.hpp"

#include "engine/ui/shortcuts.hpp"
#include "engine/ui/touch/listener.hpp"
#include "framework/config/language_manager.hpp"
#include "framework/config/shell_tables.hpp"

namespace Tolvane {

namespace ui = engine::ui;

namespace {

/// In the shell's text table, which the box reads before the game's texts are there.
constexpr int kTipTitle = 34;

/// Without the text table the box still shows its text, which is then the error itself.
std::string TipTitle() {
    return TextConfig::Instance().GetDataById(kTipTitle) ? LanguageManager::Instance().GetValueByKey(kTipTitle) : "";
}

}  // namespace

void UpdateLoading::Init(Node& container) {
    _container = container;
    _text = ui::At<ui::Label>(container, "Text");
    _progress = ui::At<ui::Sprite>(container, "progress/Fill");
}

void UpdateLoading::SetProgressValue(float progress) const {
    _container->SetActive(true);
    _progress->SetFillAmount(progress);
}

void UpdateLoading::SetTitleAndProgress(std::string_view title, float progress) const {
    _text->SetText(title);
    SetProgressValue(progress);
}

void UpdateLoading::Hide() const {
    // The reset comes first because it shows the bar again; only then can the bar be hidden.
    SetTitleAndProgress("", 0);
    _container->SetActive(false);
}

void UpdateLoading::ShowLoading(size_t done, size_t total) const {
    // Whole numbers would divide to 0 until the end, hence the casts: 10 of 40 gives 0.25. `total`
    // must not be 0.
    SetTitleAndProgress("Loading...", static_cast<float>(done) / static_cast<float>(total));
}

void ConnectTips::Init(Node& container) {
    _container = container;
    _title = ui::At<ui::Label>(container, "frame/Title");
    _text = ui::At<ui::Label>(container, "Text");
    ui::OnClick(container, "SureBtn", {this, &ConnectTips::OnSure});
}

void ConnectTips::Tip(std::string_view tip, Handler<> sureHandler) {
    _onSureCallBack = std::move(sureHandler);
    _title->SetText(TipTitle());
    _text->SetText(tip);
    _container->SetActive(true);
}

void ConnectTips::OnSure() const {
    // The box closes before the handler runs, since the handler may open it again with the next
    // tip, which would otherwise be hidden at once.
    Hide();
    _onSureCallBack();
}

}  // namespace Tolvane
