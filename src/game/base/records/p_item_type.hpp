/*
 * Names integer constants for the pet code; being constexpr at namespace scope, they can be used
 * at compile time, and each source file that includes them gets its own copy without a separate
 * definition.
 */
#pragma once

/// The item ids that are set aside for pets.
namespace QelGameBaseScene::Pet::Vo::PItemType {

constexpr int GREEN_FOOD = 10;
constexpr int PET_FEEDID = 24000;
constexpr int PET_QULATYID = 24400;
constexpr int PET_QULATYID_PROTECTID = 24401;
constexpr int PET_GROW = 24104;
constexpr int PET_GROW_PROTECT = 24105;
constexpr int PET_UPLEVEL_CARD = 24100;
constexpr int PET_WASH_ABILITY_CARD = 24101;
constexpr int PET_NOMAL_CARD = 0;
constexpr int PET_SENIOR_CARD = 24300;
constexpr int PET_PLATINUM_CARD = 24301;
constexpr int PET_DIAMOND_CARD = 24302;
constexpr int PET_XIANGLING_CARD = 24303;
constexpr int PET_MAX_HAPPY = 1000;

}  // namespace QelGameBaseScene::Pet::Vo::PItemType
