/*
 * Turns one campaign map into a bare arena, then places monsters and lands hits there without the
 * game's own waves. EnterProvingGround comes first, since ThePlayer dereferences the scene and
 * player that it waits for. Spawn and PlaceOf both measure from kGroundCentre, so a place given in
 * a Foe reads back in the same coordinates.
 */
#include "support/proving_ground.hpp"

#include "battle/maths/tile_util.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "game/base/records/hited_vo.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/skill_manager.hpp"

namespace support {

using namespace nightreap;

void EnterProvingGround(drive::Driver& driver) {
    const Shared<MapVO> map = MapManager::Instance().GetCityVOById(1)->GetMapVo(101);
    const auto area = Make<AreaVO>();
    area->id = 1;
    area->playerPos = "30,0,30";
    area->cameraoffset = "0,11,-10";
    map->areas = {area};
    map->resid = 9002;

    SceneManager& switcher = SceneManager::Instance();
    // Until the switch happens CurrentScene() still gives the old scene, so checking for a player
    // alone could pass too early.
    const Shared<GameScene> before = CurrentScene();
    switcher.CurFubenLevel = 1;
    switcher.RequestEnterScence(1, map->id);
    if (!driver.WaitUntil([&] { return CurrentScene() != before && CurrentScene()->Player; })) {
        throw Error("The proving ground did not open");
    }
    switcher.dropList.clear();
    driver.Wait(0.2f);
}

PlayerCharacter& ThePlayer() { return *CurrentScene()->Player.As<PlayerCharacter>(); }

Ref<Character> Spawn(const Foe& foe) {
    SceneManager& switcher = SceneManager::Instance();
    const Shared<MonsterVo> monster = MonsterManager::Instance().GetMonsterVo(foe.kind, foe.level);
    monster->id = switcher.GetAutoId();
    if (foe.hp) monster->SetHp(*foe.hp);
    if (foe.still) monster->Speed = monster->AttArea = 0;
    if (!foe.rises) monster->Retime = 0;
    // The monster is registered under its fresh id before the event, whose handlers must have set
    // monster->character by the next line.
    switcher.MonsterDic.Set(monster->id, monster);
    switcher.OnAddMonsterDelegateEvent(monster);
    // A foe at {0, 5} lands at x 30, z 35.
    monster->character->Host().SetPosition(kGroundCentre + Vec3(foe.at.x, TileUtil::CharacterBottom, foe.at.y));
    return monster->character;
}

void Strike(Character& target, int damage, int skillId) {
    const auto hit = Make<HitedVo>();
    hit->damage = damage;
    // The hp left after the hit: 100 hp struck for 30 gives 70.
    hit->hitedhp = target.DataVo()->hp() - damage;
    target.OnBeHiter(SkillManager::Instance().GetSkillVOByTypeId(skillId), hit);
}

Vec2 PlaceOf(const Character& character) {
    const Vec3 offset = character.Host().Position() - kGroundCentre;
    return {offset.x, offset.z};
}

}  // namespace support
