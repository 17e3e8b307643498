/*
 * Shows floating tips from a pool of reusable clones of one template. A tip goes from the pool to
 * the shown list, rises, and after its delay calls back the window, which hides it and puts it
 * back in the pool. Hiding the window ends the shown tips in the same way.
 */
#include "app/windows/system_tips_window.hpp"

#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/shortcuts.hpp"
#include "framework/runtime/delay_manager.hpp"

namespace Tolvane {
namespace {

namespace tween = engine::tween;

constexpr float kRise = 200;
constexpr float kRiseTime = 0.3f;
constexpr float kLifeTime = 3;

// Content of another type, or none at all, gives an empty text.
std::string_view TextIn(const std::any& data) {
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* text = std::any_cast<const char*>(&data)) return *text;
    return {};
}

}  // namespace

SystemTipsUI::SystemTipsUI(Node& model, Handler<SystemTipsUI&> onEnd)
    : _startVector3(model.LocalPosition()),
      _obj(engine::Clone(model, model.Parent())),
      _text(engine::ui::At<engine::ui::Label>(_obj, "Text")),
      _Action(std::move(onEnd)) {
    _obj->SetLocalScale(Vec3(1));
}

void SystemTipsUI::Show(std::string_view text) {
    _text->SetText(text);
    _obj->SetLocalPosition(_startVector3);
    tween::MoveAxisTo(*_obj, tween::Axis::Y, _startVector3.y + kRise,
                      {.time = kRiseTime, .space = tween::Space::Local});
    _obj->SetActive(true);
    // The delay keeps the count that it started with: if a tip shown at 0 is hidden early, the
    // count is 1 and the old delay does nothing.
    const auto end = [this, use = use_] {
        if (use == use_) _Action(*this);
    };
    DelayManager::Instance().Start({this, end}, kLifeTime);
}

void SystemTipsUI::Hide() {
    ++use_;
    _obj->SetActive(false);
}

void SystemTipsWindow::Init(int type) {
    BasicWindow::Init(type);
    TipTemplate->SetActive(false);
}

void SystemTipsWindow::SetData(const std::any& data) {
    if (_pool.empty()) {
        _pool.push_back(
            Make<SystemTipsUI>(*TipTemplate, Handler<SystemTipsUI&>(this, &SystemTipsWindow::OnEndCallBack)));
    }
    _list.push_back(_pool.front());
    _pool.pop_front();
    _list.back()->Show(TextIn(data));
}

void SystemTipsWindow::Hide() {
    BasicWindow::Hide();
    while (!_list.empty()) OnEndCallBack(*_list.front());
}

void SystemTipsWindow::OnEndCallBack(SystemTipsUI& tip) {
    tip.Hide();
    // The pool takes its share before the list drops its own, so the tip keeps an owner
    // throughout.
    _pool.push_back(engine::ShareOf(tip));
    std::erase(_list, _pool.back());
}

}  // namespace Tolvane
