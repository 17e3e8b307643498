// The objects of monsters and props.
#include "battle/characters/animation/monster_animation_ctrl.hpp"
#include "battle/characters/monster_character.hpp"
#include "battle/characters/props_character.hpp"
#include "battle/maths/tile_util.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/data/models/role_utils.hpp"
#include "game/data/state/monster_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"

namespace nightreap {
namespace {

// Height at which a monster with a positive `Retime` starts, below the floor; the same condition
// sets `isShowBirth`.
constexpr float kUnderground = -10;
constexpr int kPropWave = 0;
constexpr int kFirstPropId = 10000;

// The record's `x` and `y` are tiles, and fractions are cut off: 12.7 and 8.2 mean tile 12, 8. A
// prop stands on the floor whatever its `Retime`.
Vec3 StartOf(const MonsterVo& monster) {
    Vec3 start = TileUtil::changeTileToPixs(std::trunc(monster.x), std::trunc(monster.y));
    start.y = monster.Type != MonsterType::TYPE4 && monster.Retime > 0 ? kUnderground : TileUtil::CharacterBottom;
    return start;
}

/// Its shadow, and whatever glows or smokes on it, keep their own look.
void Dress(Node& body, const std::string& skin) {
    for (const Ref<engine::Renderer>& renderer : body.GetAllInTree<engine::Renderer>()) {
        // Renderers with a shader other than the lit one are left alone. Of the rest, the skinned
        // meshes alone take the record's skin.
        if (renderer->material.shader != engine::Shader::Lit) continue;
        RoleUtils::ApplyLook(*renderer, "Monster", renderer.As<engine::SkinnedMeshRenderer>() ? skin : "");
    }
}

// The health at this moment becomes the maximum, so the record must come in with full health. `Id`
// has to be set here before `Enlist` files the character under it.
void Bind(Character& character, const Shared<MonsterVo>& record, CharacterType type) {
    character.SetDataVo(record);
    record->SetMaxHp(record->hp());
    character.CharacterType = type;
    character.Id = record->id;
    character.isEnmeny = true;
    character.NickName = record->NameID;
}

}  // namespace

// A null record or a template that cannot be made adds nothing. Otherwise the body is dressed,
// gets its character, and is bound to the record before it is enlisted.
void NGameSence::OnAddMonster(Shared<MonsterVo> monster) {
    if (!monster) return;
    const Ref<Node> body = AddSenceItem(ResourcesManager::Monster_Template_Path + "/" + monster->ModleId,
                                        StartOf(*monster), {}, Vec3(scale));
    if (!body) return;
    Dress(*body, monster->SkinId);

    // A prop returns before `Enlist` and so stays out of `MonsterDic`. Standing props therefore
    // don't hold back the next wave, which waits on the size of that dictionary.
    if (monster->Type == MonsterType::TYPE4) {
        body->name = fmt::format("Props_{}", monster->id);
        body->tag = Tags::PROPS;
        return Bind(body->Add<PropsCharacter>(), monster, CharacterType::PROPS);
    }
    body->name = fmt::format("Monster_{}", monster->id);
    body->tag = Tags::MONSTER;
    Character& character = monster->Type == MonsterType::TYPE1 ? AddBoss(*body, monster) : body->Add<Monster10001>();
    Bind(character, monster, CharacterType::MONSTER);
    character.SetAnimationCtrl(Make<MonsterAnimationCtrl>());
    character.isShowBirth = monster->Retime > 0;
    character.SwitchWeapon(0);
    body->SetLayerOfTree(engine::LayerNamed(Layers::MONSTER));
    Enlist(MonsterDic, character);
}

// Needs the control panel, which hosts the sound and shows the boss's health. The record is kept
// in `boss` until `Dispose`; the caller still has to bind the returned character.
Character& NGameSence::AddBoss(Node& body, const Shared<MonsterVo>& monster) {
    boss = monster;
    PlaySound(CurMapVO->bossAppear, mControlPanelWindow->Host());
    mControlPanelWindow->ShowBossBlood(monster);
    return body.Add<RugbyBoss>();
}

// The props are the rows of wave 0, which the wave counter skips by starting at 1. They get ids
// 10000, 10001 and so on; a row without a monster record is passed over and uses up no id.
void NGameSence::AddProps() {
    int id = kFirstPropId;
    for (const Shared<AreaMonsterVO>& row : CurArea->GetAreaMonsterByTime(kPropWave)) {
        const Shared<MonsterVo> prop = MonsterManager::Instance().GetMonsterVo(row->id, row->level);
        if (!prop) continue;
        prop->id = id++;
        prop->x = row->vets().x;
        // The row's position is a 3D vector whose `z` is the second tile coordinate: (12, 0, 8)
        // becomes `x` 12 and `y` 8.
        prop->y = row->vets().z;
        OnAddMonster(prop);
    }
}

}  // namespace nightreap
