#pragma once

#include "framework/windows/contracts.hpp"

namespace Tolvane {

/// The types by which `WindowsManager` shows the shell's windows. `StartGame` has no window.
namespace WindowsType {
constexpr int SystemTips = 1, AdsLoading = 2, Loading = 3, StartGame = 4;
}

class WindowRegister final : public IRegister {
public:
    Shared<IController> Register(int type) override;
};

}  // namespace Tolvane
