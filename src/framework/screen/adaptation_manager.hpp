#pragma once

#include "framework/singleton.hpp"

namespace Loomkit {

/// The UI's size in design units: one side keeps its design length, and the other grows to the screen's proportions.
/// All are 0 before the first `SetScreen`.
class AdaptationManager final : public Singleton<AdaptationManager> {
public:
    static void SetScreen(float defWide, float defHigh, float screenWide, float screenHigh);

    static float DefaltWide() { return Instance().design_.x; }
    static float DefaltHigh() { return Instance().design_.y; }
    static float RealWide() { return RealSize().x; }
    static float RealHigh() { return RealSize().y; }
    static Vec2 RealSize() { return Instance().real_; }

    /// The smallest size of those proportions that covers the screen.
    static Vec2 Covering(Vec2 size) { return size * std::max(RealWide() / size.x, RealHigh() / size.y); }

private:
    Vec2 design_;
    Vec2 real_;
};

}  // namespace Loomkit
