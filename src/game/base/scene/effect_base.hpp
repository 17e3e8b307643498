#pragma once

#include "game/base/game_behaviour.hpp"

namespace QelGameBaseScene::Effect {

/// Base for scripted effects that may take themselves away.
class EffectBase : public nightreap::GameBehaviour {
public:
    bool AutoDestroy = false;
};

}  // namespace QelGameBaseScene::Effect
