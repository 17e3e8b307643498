/*
 * Steers the game through its windows to play the campaign: from the start screen through the
 * first fight, then map after map in rising order. An attempt is a round trip whose legs must run
 * in order, since each begins on the screen that the one before left: waiting for energy, setting
 * out, fighting, going home. The fight leaves its lowest health behind for the line that the
 * attempt prints, while defeats and minutes waited add up over the whole journey.
 */
#include "journeys/campaign_journey.hpp"

#include "battle/drops/drop_item.hpp"
#include "drive/fight.hpp"
#include "engine/core/time.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "hud/core/map/map_modes.hpp"

namespace nightreap {
namespace {

constexpr int kCampaignCities = 3;
constexpr int kDefeatsBeforeGivingUp = 4;
constexpr float kLongestFightSeconds = 900;

}  // namespace

void CampaignJourney::BeginANewGame() {
    Start();
    Await("StartWindow");
    Tap("satrtGameBtn");
    Await("CreateRoleWindow/titleGo");
    Tap("createRoleBtn");
    Await("NewStepWindow");
    drive::Fight(*this, kLongestFightSeconds);
    Await("MainInfoWindow");
    Await("NewStepWindow");
    Wait(2);
    Tap("NewStepWindow/btnClick");
    Tap("WorldMap/closeBtn");
}

void CampaignJourney::ClearMapsUpTo(int lastMap) {
    // Starts at the first map, so a defeat there replays 101 itself.
    Outing previous{1, 101};
    for (int city = 1; city <= kCampaignCities; ++city) {
        for (const Shared<MapVO>& map : MapManager::Instance().GetCityVOById(city)->maps) {
            // Leaves both loops at the first id past lastMap, which needs ids that rise from city
            // to city.
            if (map->id > lastMap) return;
            while (!Attempt({city, map->id})) {
                // The count spans the journey and includes lost loot runs: after the first three
                // defeats play goes on, the fourth ends the climb.
                ASSERT_LT(defeats, kDefeatsBeforeGivingUp) << "stuck at " << map->id;
                Attempt(previous);
                GearUp();
            }
            GearUp();
            previous = {city, map->id};
        }
    }
}

bool CampaignJourney::Attempt(const Outing& outing) {
    const MapInMode mode =
        MapInMode::Of(*MapManager::Instance().GeMapVOById(outing.city, outing.map), outing.difficulty);
    WaitForEnergy(mode.energy);
    // Put together before setting out, because the fight can change energy, gold and level.
    const std::string who =
        fmt::format("level {:2} of {:2}, energy {:3}, gold {:5}, attack {:3}, health {:4}, {} {}* +{}", Player().level,
                    mode.recommendedLevel, Player().energy, Player().gold, Player().allAttack(), Player().maxHp(),
                    Gun().name, Gun().star, Gun().stren_num);
    SetOut(outing);
    const float start = engine::Time::Now();
    const bool won = FightToTheEnd();
    fmt::print("{}/{} {} in {:3.0f} s, health down to {:3.0f}%: {}\n", outing.map, outing.difficulty,
               won ? "won " : "lost", engine::Time::Now() - start, lowestHealth_ * 100, who);
    defeats += won ? 0 : 1;
    ReturnToTheHub();
    return won;
}

void CampaignJourney::WaitForEnergy(int cost) {
    constexpr int kMinutesADay = 24 * 60;
    while (Player().energy < cost) {
        // The limit of 1440 minutes is for all waits together, as the count is not set back
        // between them.
        if (++minutesWaited > kMinutesADay) throw engine::Error("The energy does not come back");
        MoveWallClock(60);
        Wait(1.1f);
    }
}

void CampaignJourney::SetOut(const Outing& outing) {
    Visit("ditu01");
    // The world map may open on a city, but the buttons tapped next belong to the map itself.
    LeaveTheLastCity();
    Tap(fmt::format("WorldMap/btnModel{}", outing.difficulty));
    Tap(fmt::format("WorldMap/city{}", outing.city));
    Wait(1);
    ClaimStarAwards();
    ScrollAndTap(Await(fmt::format("content/{}", outing.map)));
    Tap("MapInfo/btnStart");
    Tap("Other/btnStart");
    Await("ControlPanelWindow", 60);
    AwaitGone("SceneLoadingWnd");
}

bool CampaignJourney::FightToTheEnd() {
    lowestHealth_ = 1;
    drive::Fight(*this, kLongestFightSeconds, [&] {
        lowestHealth_ =
            std::min(lowestHealth_, static_cast<float>(Player().hp()) / static_cast<float>(Player().maxHp()));
        // Looks again and again during the fight; the set keeps a kind once, however long the drop
        // lies there.
        for (const Ref<Node>& node : Node::FindWithTag(Tags::DEATH)) {
            if (const Ref<DropItem> drop = node->Get<DropItem>()) dropTypes.insert(drop->type());
        }
        return false;
    });
    if (!WaitUntil([&] { return IsShown("FightOverPanel") || IsShown("ReLifePanel"); }, 5)) {
        throw engine::Error("The fight does not end");
    }
    // One of the two panels is up by now, so without this one the fight was lost.
    return IsShown("FightOverPanel");
}

void CampaignJourney::ReturnToTheHub() {
    Wait(4);
    CloseNotices();
    Tap(IsShown("ReLifePanel") ? "ReLifePanel/CancleBtn" : "FightOverPanel/btnBack");
    Await("MainInfoWindow");
    AwaitGone("SceneLoadingWnd");
    CloseNotices();
    LeaveTheLastCity();
    if (IsShown("WorldMap")) Tap("WorldMap/closeBtn");
    CloseNotices();
}

void CampaignJourney::LeaveTheLastCity() {
    Wait(1);
    if (!IsShown("FuBenWindow")) return;
    ClaimStarAwards();
    Tap("FuBenWindow/closeBtn");
}

void CampaignJourney::CloseNotices() {
    // Waits before each look, so that a notice that follows another has time to appear. When the
    // level-up window is up but out of reach, the goods window is dismissed first.
    for (Wait(1); IsShown("PlayerLevelUpWin") || IsShown("GetGoodsWin"); Wait(1)) {
        if (CanTap("PlayerLevelUpWin/closeBtn")) {
            Tap("PlayerLevelUpWin/closeBtn");
        } else {
            Dismiss("GetGoodsWin");
        }
    }
}

}  // namespace nightreap
