#pragma once

#include <set>

#include "journeys/progress_journey.hpp"

namespace nightreap {

/// A journey through the campaign by a player who collects the awards, wears the best that has turned up and
/// strengthens it, but buys nothing, never revives and leaves skills, parts, stars and polish alone.
class CampaignJourney : public ProgressJourney {
protected:
    struct Outing {
        int city = 0;
        int map = 0;
        int difficulty = 1;
    };

    /// From an empty data folder through the tutorial to the home hub.
    void BeginANewGame();
    /// Plays the maps in order up to that one. After a defeat it goes back a map for more loot.
    void ClearMapsUpTo(int lastMap);
    /// From the hub to the fight and back, waiting for the energy first. It says whether the fight was won.
    bool Attempt(const Outing& outing);
    void GearUp();
    /// From the hub into the fight.
    void SetOut(const Outing& outing);
    /// Has the bot play until the result is up, and says whether the fight was won.
    bool FightToTheEnd();

    int defeats = 0;
    int minutesWaited = 0;
    /// The kinds of drop that have lain on the ground.
    std::set<int> dropTypes;

private:
    void WaitForEnergy(int cost);
    void ReturnToTheHub();
    /// After most fights the world map opens on the city of the fight.
    void LeaveTheLastCity();
    void CloseNotices();

    void ClaimTasks();
    void ClaimStarAwards();
    void WearTheBest(int type);
    void Strengthen(int type);
    void OpenTipOf(const GoodsInfo& item);
    /// Drags the list that holds the node until a touch reaches it.
    void ScrollAndTap(Node& node);

    /// The least share of its health that the player had in the last fight.
    float lowestHealth_ = 1;
};

}  // namespace nightreap
