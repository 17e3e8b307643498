#pragma once

#include "engine/core/single.hpp"

namespace nightreap {

/// Starts the scene switcher and the state managers, in the order in which they are to hear replies.
class GameManager : public engine::Single<GameManager> {
public:
    void Initialize();
    void UnInitialize();
};

}  // namespace nightreap
