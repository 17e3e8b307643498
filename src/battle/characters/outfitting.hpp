#pragma once

#include "game/base/scene/scene_manager.hpp"

namespace engine {
class NavAgent;
}

// What several kinds of character take from the fight, and give to it.
namespace nightreap {

/// The running scene's window of that name; empty when it has none.
template <class Window>
Ref<Window> SceneWindow(const std::string& name) {
    const Shared<GameScene> scene = CurrentScene();
    const Ref<Node> window = scene ? scene->WinDic.Get(name) : nullptr;
    return window ? window->Get<Window>() : nullptr;
}

/// The body's own navigation agent, or a new one that walks at that speed.
engine::NavAgent& AgentOf(Node& body, float speed);

/// Fills the resistances that the combat maths reads from a player's resistances by weapon class.
void TakeResistances(LiveThingVo& record, const PlayerBaseVo& player);

/// Puts an item on the ground for the player to pick up. An empty one leaves nothing.
void LeaveDrop(const Shared<ItemVO>& item, Vec3 position);

/// Has the scene raise a monster on the tile of that point.
void SpawnMonster(int typeId, int level, Vec3 point);

/// Takes a body, or a part of one, out of the physics and out of sight.
void PutAway(Node& body);

}  // namespace nightreap
