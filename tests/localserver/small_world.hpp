#pragma once

namespace small_world {

// Goods. The id of the heavy stock contains that of the stock.
constexpr int kCheapHat = 9;
constexpr int kRifle = 100, kShotgun = 101;
constexpr int kStock = 200, kSight = 201, kGrip = 202, kClip = 203, kHeavyStock = 2001;
constexpr int kHat = 300;
constexpr int kScrap = 400, kAlloy = 401, kManual = 402;
constexpr int kEnergyDrink = 10000, kGoldTicket = 10006, kCashTicket = 10007;

// Skills 1 to 5 take a slot; skill 1 unlocks at level 2.
constexpr int kPassiveSkill = 6;

// Shop offers.
constexpr int kRifleOffer = 1, kLimitedOffer = 2, kEnergyOffer = 3, kRemoteOffer = 4, kCheapHatOffer = 5,
              kStockOffer = 6;

// Tasks, by their configured id. The table lists the two daily tasks first; a rifle held meets the second.
constexpr int kDailyFights = 1, kFirstFight = 2, kOwnThreeGuns = 3, kPerfectCity2 = 4, kWaveTask = 5, kDrawTen = 6,
              kStrengthenTo3 = 7, kFinishCity1 = 8, kDailyRifle = 9;

// The items of the maps' drop table.
constexpr int kFightDrops = 1;
constexpr int kGoldDrop = 1, kCashDrop = 2, kHatsDrop = 3, kScrapDrop = 4;
// A table for prize boxes.
constexpr int kPrizes = 10005;
constexpr int kGoldPrize = 1, kShotgunsPrize = 2;

/// Loads a small set of tables with round numbers, in which every text is its own key.
void Load();

}  // namespace small_world
