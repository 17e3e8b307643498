/*
 * Holds the small jobs that the character classes share: giving a body its navigation agent,
 * filling resistances, leaving items, raising monsters and hiding bodies.
 */
#include "battle/characters/outfitting.hpp"

#include "battle/drops/drop_manager.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/scene/layers.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/player_base_vo.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "net/commands/scene_commands.hpp"

namespace nightreap {
namespace {

constexpr float kTurnDegreesPerSecond = 360;
constexpr float kAcceleration = 80;

// A negative coordinate becomes 0, because the unsigned type would otherwise wrap it round to a
// tile near 65535.
uint16_t TileOf(float coordinate) { return static_cast<uint16_t>(std::max(engine::ToInt(coordinate), 0)); }

}  // namespace

engine::NavAgent& AgentOf(Node& body, float speed) {
    // An agent that is already there keeps its own settings, and the speed asked for is ignored.
    if (const Ref<engine::NavAgent> own = body.Get<engine::NavAgent>()) return *own;
    auto& agent = body.Add<engine::NavAgent>();
    agent.speed = speed;
    agent.angularSpeed = kTurnDegreesPerSecond;
    agent.acceleration = kAcceleration;
    return agent;
}

void TakeResistances(LiveThingVo& record, const PlayerBaseVo& player) {
    // The numbered slots have a fixed weapon class each, so this order must match what the fight
    // reads.
    record.anti_1 = player.tjbq_anti;
    record.anti_2 = player.wxcfq_anti;
    record.anti_3 = player.sdq_anti;
    record.anti_4 = player.qjq_anti;
    record.anti_5 = player.jjbq_anti;
    record.anti_6 = player.cfq_anti;
}

void LeaveDrop(const Shared<ItemVO>& item, Vec3 position) {
    if (!item) return;
    DropManager::Instance().AddDropItem(ResourcesManager::Instance().InstantiateDrop(item->modelId, position), item);
}

void SpawnMonster(int typeId, int level, Vec3 point) {
    // The monster is described by a scene command and handed to the scene's own handler. The
    // ground plane is x and z, so z fills the second tile coordinate.
    SCMD12007 spawn;
    spawn.c_typeId = typeId;
    spawn.a_x = TileOf(point.x);
    spawn.b_y = TileOf(point.z);
    spawn.h_lev = static_cast<uint16_t>(level);
    SceneManager::Instance().OnAddMonster(spawn);
}

void PutAway(Node& body) { body.SetLayerOfTree(engine::LayerNamed(Layers::DH)); }

}  // namespace nightreap
