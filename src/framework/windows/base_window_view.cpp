/*
 * Runs the life of a window's nodes: `Init` places the panel in its layer, `Show` and `Hide`
 * switch it on and off, and `Dispose` destroys it. A modal window also gets a background, taken
 * from the panel or loaded, and stretched over the screen.
 */
#include "framework/windows/base_window_view.hpp"

#include "engine/canvas/rect_transform.hpp"
#include "engine/ui/widgets/widget.hpp"
#include "framework/screen/adaptation_manager.hpp"
#include "framework/windows/windows_manager.hpp"

namespace Loomkit {
namespace {

constexpr const char* kModelBg = "ModelBg";

// Clearing the reference makes a second call do nothing.
void DetachAndDestroy(Ref<Node>& node) {
    if (node) {
        node->SetParent({});
        node->Destroy();
    }
    node = nullptr;
}

}  // namespace

void BaseUIPanel::FullRect(Node& node, FullMode mode) {
    const auto rect = node.Get<engine::canvas::RectTransform>();
    if (!rect) return;
    switch (mode) {
        // The new size is worked out from the current one, so the rectangle needs its proper
        // proportions beforehand.
        case FullMode::Constrain: rect->sizeDelta = AdaptationManager::Covering(rect->sizeDelta); break;
        case FullMode::High: rect->sizeDelta.y = AdaptationManager::RealHigh(); break;
        case FullMode::Width: rect->sizeDelta.x = AdaptationManager::RealWide(); break;
        default: rect->sizeDelta = AdaptationManager::RealSize();
    }
}

void BaseWindowView::Init(int type) {
    _windowType = type;
    Outlet = Panel->Get<UIOutlet>();
    LayersManager::Instance().AddChildToLayer(Layer(), *Panel);
    // The background is in place before `InitializeComponent`, so a subclass can already use it
    // there.
    if (IsModel()) PlaceModelBg();
    InitializeComponent();
}

void BaseWindowView::Show() {
    Panel->SetActive(true);
    // Indices start at 0, so among 4 children the last place is 3. A panel without a parent is
    // merely activated.
    if (const Ref<Node> layer = Panel->Parent()) Panel->SetSiblingIndex(layer->ChildCount() - 1);
}

void BaseWindowView::Hide() { Panel->SetActive(false); }

void BaseWindowView::Dispose() {
    // The background goes first, while the panel it hangs under still exists.
    DetachAndDestroy(ModelBg);
    DetachAndDestroy(Panel);
}

void BaseWindowView::CreateModelBg() {
    // The base `LoadUI` returns nothing, so a modal window whose panel has no such node must
    // override it; the result is used unchecked.
    ModelBg = LoadUI(kModelBg);
    if (!IsAlpha()) ModelBg->Get<engine::ui::Widget>()->color.a = 1;
}

// Closing goes through the manager, with the type given to `Init`, instead of just hiding the
// panel.
void BaseWindowView::CloseSelf() const { WindowsManager::Instance().HideWindow(_windowType); }

void BaseWindowView::PlaceModelBg() {
    // A background already in the panel is preferred and keeps its own colour, as `IsAlpha` is
    // asked only when one is made.
    ModelBg = Panel->Find(kModelBg);
    if (!ModelBg) {
        CreateModelBg();
        ModelBg->AttachTo(Panel);
        // Index 0 puts it behind the panel's other children, which it would otherwise cover.
        ModelBg->SetSiblingIndex(0);
    }
    FullRect(*ModelBg);
}

}  // namespace Loomkit
