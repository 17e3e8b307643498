/*
 * Makes a new controller for the window that a type stands for; the controller template is bound
 * to the window class here.
 */
#include "app/windows/window_register.hpp"

#include "app/windows/loading_windows.hpp"
#include "app/windows/system_tips_window.hpp"
#include "framework/windows/base_window_controller.hpp"

namespace Tolvane {

using SystemTipsController = BaseWindowController<SystemTipsWindow>;
using AdsLoadingController = BaseWindowController<AdsLoadingWindow>;
using LoadingController = BaseWindowController<LoadingWindow>;

// A type without a case, such as `StartGame`, gives an empty pointer, which the caller has to
// expect.
Shared<IController> WindowRegister::Register(int type) {
    switch (type) {
        case WindowsType::SystemTips: return Make<SystemTipsController>();
        case WindowsType::AdsLoading: return Make<AdsLoadingController>();
        case WindowsType::Loading: return Make<LoadingController>();
        default: return {};
    }
}

}  // namespace Tolvane
