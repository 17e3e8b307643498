/*
 * Builds a window's controller through the register on first use and keeps it in _dictBusy, one
 * per type, until it is disposed. Both ShowWindow overloads go through GetShowWindow and then
 * RealShowWindow, so SetRegister has to come before the first window is built.
 */
#include "framework/windows/windows_manager.hpp"

namespace Loomkit {

void WindowsManager::ShowWindow(int type) { RealShowWindow(*GetShowWindow(type)); }

void WindowsManager::ShowWindow(int type, const std::any& data) {
    const Shared<IWindowController> window = GetShowWindow(type);
    window->SetData(data);
    RealShowWindow(*window);
}

void WindowsManager::HideWindow(int type) {
    const Shared<IWindowController> window = _dictBusy.Get(type);
    if (window && window->IsShow) window->Hide();
}

void WindowsManager::DisposeWindow(int type) {
    const Shared<IWindowController> window = _dictBusy.Get(type);
    if (!window) return;
    // Unlike HideWindow, this calls Hide even on a window that is already hidden.
    window->Hide();
    window->Dispose();
    _dictBusy.Remove(type);
}

void WindowsManager::HideWindows() {
    for (const int type : _dictBusy.Keys()) HideWindow(type);
}

void WindowsManager::DisposeWindows() {
    for (const int type : _dictBusy.Keys()) DisposeWindow(type);
}

Shared<IWindowController> WindowsManager::GetShowWindow(int type) {
    if (const Shared<IWindowController> window = _dictBusy.Get(type)) return window;
    const auto window = _register->Register(type).As<IWindowController>();
    if (!window) throw Error("No window has the type {}", type);
    window->Init(type);
    // Stored only once Init has returned, so a type whose Init throws is built anew at the next
    // request.
    _dictBusy.Set(type, window);
    return window;
}

void WindowsManager::RealShowWindow(IWindowController& window) {
    if (!window.IsShow) window.Show();
}

}  // namespace Loomkit
