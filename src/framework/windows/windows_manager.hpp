#pragma once

#include "framework/windows/base_window_controller.hpp"

namespace Loomkit {

/// The framework's open windows, one for each type. A hidden window stays built until it is disposed.
class WindowsManager final : public Singleton<WindowsManager> {
public:
    void SetRegister(Shared<IRegister> windows) { _register = std::move(windows); }

    /// A type that the register does not know throws.
    void ShowWindow(int type);
    /// The data reaches the view before it is shown, and also when it already is.
    void ShowWindow(int type, const std::any& data);
    void HideWindow(int type);
    void DisposeWindow(int type);
    void HideWindows();
    void DisposeWindows();

    /// The type's controller, built when there is none yet.
    Shared<IWindowController> GetShowWindow(int type);

private:
    static void RealShowWindow(IWindowController& window);

    OrderedMap<int, Shared<IWindowController>> _dictBusy;
    Shared<IRegister> _register;
};

}  // namespace Loomkit
