/*
 * Holds the tables that the checks compare, filled by AddGameTables and then read through the
 * Checker's const reference. The address of a member identifies its table: Tables is told it
 * through Held, and the Checker passes it back to ask whether a row was refused. The struct must
 * therefore stay where it is from filling to checking.
 */
#pragma once

#include "game/base/records/act_records.hpp"
#include "game/base/records/audio_vo.hpp"
#include "game/base/records/buff_records.hpp"
#include "game/base/records/drop_records.hpp"
#include "game/base/records/goods_basic.hpp"
#include "game/base/records/goods_info.hpp"
#include "game/base/records/guide_records.hpp"
#include "game/base/records/level_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/material_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/records/role_records.hpp"
#include "game/base/records/shop_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/records/task_records.hpp"
#include "game/base/records/upgrade_records.hpp"
#include "game/data/table.hpp"

namespace pack {

using namespace nightreap;

/// The game's tables that refer to one another, as they are baked.
struct GameContent {
    OrderedMap<std::string, float> coefficients;
    TableById<AudioVO> sounds;

    // Must be filled before `drops`, whose rows take icons and names from here.
    TableById<GoodsBasic> goods;
    TableByKey<EquipPropertyVo> properties;
    TableByKey<TuJianVO> collection;
    TableById<MaterialComposeVO> compositions;
    RecordList<MaterialComposeListVO> materialList;
    TableByKey<DeComposeEquipVO> decompositions;
    TableByKey<StrengthVO> strengthening;
    TableByKey<EquiStarVO> stars;
    TableByKey<EquipPolishVO> polish;
    TableByKey<EquipPolishStarVO> polishStars;
    TableByKey<EquipPolishPropertiesVO> polishValues;
    TableByKey<DropEquipConfigVO> bonuses;
    TableByKey<DropEquipProValueVO> bonusValues;

    TableById<SkillVo> skills;
    TableById<PlayerskillVO> unlockedSkills;
    TableById<WeaponTypeVO> weaponSkills;
    TableById<ActVO> acts;
    TableById<HitVO> hits;
    OrderedMap<int, RecordList<BuffEffectVO>> buffEffects;

    // The levels of a monster lie within its row, in levDict, so a spawn row needs both the
    // monster and a level in it.
    TableById<MostXMlVO> monsters;
    TableById<DropVO> drops;
    // Maps, areas and spawn rows are nested in their city and have no table of their own.
    TableById<CityVO> cities;
    TableByKey<FuBenAwardVO> starAwards;

    // Also the source of the separate table that ShownLevels builds.
    TableById<MPlayerLevelAndExp> levels;
    TableById<CareerVO> careers;
    BasicRoleConveretVO roles;
    TableById<FuncitonLockVO> features;
    TableByKey<NewStepVO> guide;
    TableById<TaskVO> tasks;
    TableByKey<BasicDialyCheckVO> checkIn;
    TableById<ShopGoodsVo> shop;
    TableById<CashShopVO> cashShop;
    TableById<LiBaoVO> giftPacks;
    TableById<BetGoodsConfigVo> draws;
};

}  // namespace pack
