#pragma once

#include "framework/windows/contracts.hpp"

namespace Tolvane {

/// The types by which `ScenesManager` shows the shell's scenes. `GuideScene` has no scene.
namespace ScenesType {
constexpr int GuideScene = 1, LoadingScene = 2, HomeScene = 3, MazeScene = 4;
}

class SceneRegister final : public IRegister {
public:
    Shared<IController> Register(int type) override;
};

}  // namespace Tolvane
