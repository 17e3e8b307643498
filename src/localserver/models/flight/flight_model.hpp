#pragma once

#include "localserver/base_modle.hpp"
#include "net/commands/award_commands.hpp"
#include "net/commands/scene_commands.hpp"

namespace nightreap::localserver {

/// The flow of a fight: entering it, what it may drop, its result, and the awards around the maps.
class FlightModel final : public BaseModle {
public:
    std::string HandleCMD(int cmd, const Shared<BaseCommand>& data) override;

    /// Gives back the energy that time has restored, and answers the stored "energy" and "energy_time".
    Row RestorePlayerEnergy();
    void ResetReLiveTimes();

    static void InitPlayerMap();
    /// Adds a city's maps with the first one open. Answers 1, or 0 when it has them already or does not exist.
    static int openNewCity(int cityId);
    /// Gives each opened city closed rows of the maps that joined it after the save was made. At each difficulty the
    /// first of them that a win or the city's opening would have opened is open. It does not save.
    static void AddLaterMaps();
    /// Every map row, after the limited city has been brought up to today's weekday.
    static MData GetPlayerMap();
    static MData GetAllFuBenAward() { return M("player_fuben_award"); }
    static MData GetAllTuJianAward() { return M("player_tujian"); }

    /// Decides before a fight all that it may drop, and answers "drop", "tdrop" and "odrop".
    static Row GetDropPool(int cityId, int mapId, int monsterCount, int dropId);
    /// The ids of that many different items of a drop table, joined by "|".
    static std::string GetDropItem(int dropId, int count);
    static int GetDropIndex(const std::vector<Shared<ItemVO>>& items);
    /// Stores a box for the prize wheel, and answers its code.
    static int MakeLocalDrop(int dropId, const std::vector<int>& itemIds);

private:
    void EnterScene(const CCMD12005& request);
    void OnPlayerReLife();

    void OnSubmitFligthResult(const CCMD15305& request);
    void PayExperience(const MapVO& map, const CCMD15305& request);
    void GiveLoot(const std::vector<Shared<ItemVO>>& items, int dropId);

    void MakeChallengeDrop();
    void SubmitChallengeDrop(const std::string& goods_str);

    void GetTDrop(const CCMD30005& request);
    static MData FitPrizeGun(const Row& gun, const CCMD30005& request);
    void GetFuBenAward(const CCMD30003& request);
    void GetTuJIanAward(const CCMD30004& request);
};

}  // namespace nightreap::localserver
