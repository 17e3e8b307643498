#pragma once

#include "hud/core/base_window.hpp"

namespace nightreap {

/// A window that only shows what its template holds.
class AdviceWind final : public BaseWindow {};

}  // namespace nightreap
