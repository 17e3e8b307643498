#include "framework/screen/adaptation_manager.hpp"

namespace Loomkit {

void AdaptationManager::SetScreen(float defWide, float defHigh, float screenWide, float screenHigh) {
    AdaptationManager& self = Instance();
    self.real_ = self.design_ = {defWide, defHigh};
    if (self.design_ == Vec2(screenWide, screenHigh)) return;

    const float design = defWide / defHigh;
    const float screen = screenWide / screenHigh;
    if (design > screen) {
        self.real_.y = design * (defHigh / screen);
    } else {
        self.real_.x = defWide / design * screen;
    }
}

}  // namespace Loomkit
