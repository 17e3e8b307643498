/*
 * Routes the commands around fights to their handlers and guards the way into a fight. EnterScene
 * goes from the refreshed map view through the closed check and the energy check to the rolled
 * drops, and charges the player last. A refusal on the way leaves before drops are rolled or
 * energy is spent. The handlers fill the shared reply, which HandleCMD turns into text.
 */
#include "localserver/models/flight/flight_model.hpp"

#include "game/base/constants.hpp"
#include "game/base/records/map_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/models/flight/map_progress.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {

std::string FlightModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    switch (cmd) {
        case NetWorkCMD::ENTER_SCENE: EnterScene(As<CCMD12005>(data)); break;
        case NetWorkCMD::SUBMIT_FLIGTH_RESULT: OnSubmitFligthResult(As<CCMD15305>(data)); break;
        case NetWorkCMD::PLAYER_RELIVE: OnPlayerReLife(); break;
        case NetWorkCMD::GET_FUBEN_AWARD: GetFuBenAward(As<CCMD30003>(data)); break;
        case NetWorkCMD::GET_TUJIAN_AWARD: GetTuJIanAward(As<CCMD30004>(data)); break;
        case NetWorkCMD::GET_BOX_AWARD: GetTDrop(As<CCMD30005>(data)); break;
        case NetWorkCMD::GET_CHALLENGE_DROP: MakeChallengeDrop(); break;
        case NetWorkCMD::SUBMIT_CHALLENGE_DROP: SubmitChallengeDrop(As<CCMD30010>(data).goods_str); break;
    }
    return ReplyText();
}

void FlightModel::EnterScene(const CCMD12005& request) {
    const auto map = MapManager::Instance().GeMapVOById(request.cityId, request.mapId);
    if (map && (map->type == GameSenceType::MMO_SENCE || map->type == GameSenceType::LIMIT_MMO_SENCE)) {
        // Whoever asks: "Fight again" may come after midnight, or after a city's list that has changed since. The
        // view brings the limited city to today, and a refusal carries it so that the client's lists follow.
        const MData view = GetPlayerMap();
        // WhyClosed reads the "isshow" that GetPlayerMap has just written, so the view has to be
        // built before this check.
        if (const std::string_view closed = WhyClosed(request.cityId, request.mapId, request.model); !closed.empty()) {
            Reply("player_map", view);
            return Refuse(closed);
        }
        // Comes before the energy check, so that points earned by waiting count towards the cost.
        RestorePlayerEnergy();
        const int cost = ByDifficulty(request.model, map->energy1, map->energy2, map->energy3);
        if (!CheckPlayerEnergy(cost)) return Refuse("ENERGY_NOT_ENOUGH");
        // The drop columns start without a number: difficulty 1 uses dropid and 2 uses dropid1,
        // whereas the energy columns above start at energy1.
        const int dropId = ByDifficulty(request.model, map->dropid, map->dropid1, map->dropid2);
        RETURN_DATA.Assign(GetDropPool(request.cityId, request.mapId, map->GetMonsterNum(), dropId));
        // Only now, so that a fight whose drops cannot be stored costs nothing.
        CostPlayerEnergy(cost);
        ResetReLiveTimes();
    }
    // Scenes of other types arrive here directly, without a cost or drops.
    SendPlayerInfo();
    RETURN_DATA.Assign(
        {{"result", 1}, {"sceneid", request.mapId}, {"times", 0}, {"revivecost", C("RELIVE_TIMES_BASE_COST")}});
}

void FlightModel::OnPlayerReLife() {
    Reply("revivecost", RELIVE_TIMES_BASE_COST);
    SendPlayerInfo();
}

void FlightModel::ResetReLiveTimes() {
    PLAYER_INFO.Set("relive_times", 0);
    SavePlayer();
}

Row FlightModel::RestorePlayerEnergy() {
    const RestoredEnergy restored = CountRestoredEnergy();
    // "energy_time" moves only when points were given. Time that has not yet made up a whole point
    // thus keeps counting, and time already paid for is not counted again.
    if (restored.points > 0) {
        Gain("energy", restored.points);
        PLAYER_INFO.Set("energy_time", restored.since);
    }
    return {{"energy", PLAYER_INFO["energy"]}, {"energy_time", PLAYER_INFO["energy_time"]}};
}

}  // namespace nightreap::localserver
