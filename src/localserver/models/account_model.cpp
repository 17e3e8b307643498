/*
 * Answers the commands for the account, the creation of a role, the login and the guide steps.
 * HandleCMD sends each number to one method, which fills the reply that ReplyText then turns into
 * text. The player record decides the path: while it is empty, login returns little and a role can
 * be created; once it is filled, login gathers the player's state from the other models and
 * creation is refused. Both paths recalculate the player's stats after the goods are in place.
 */
#include "localserver/models/account_model.hpp"

#include "game/base/records/role_records.hpp"
#include "game/data/config/equip_manager.hpp"
#include "game/data/config/role_basic_config.hpp"
#include "game/data/items/equip_vo.hpp"
#include "game/data/state/map_manager.hpp"
#include "localserver/local_manager.hpp"
#include "localserver/models/dialy_check_model.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/models/mail_model.hpp"
#include "localserver/models/shop_model.hpp"
#include "localserver/models/skill_model.hpp"
#include "localserver/models/task_model.hpp"
#include "localserver/rules/masking.hpp"
#include "localserver/rules/player_stats.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap::localserver {

std::string AccountModel::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    switch (cmd) {
        case NetWorkCMD::GET_ACCOUNT: GetUserAccount(As<CCMD90000>(data)); break;
        case NetWorkCMD::LOGIN: OnLogin(); break;
        case NetWorkCMD::CREATE_ROLE: CreateRole(As<CCMD10003>(data)); break;
        case NetWorkCMD::UPDATE_NEW_STEP: UpdateNewStep(As<CCMD30001>(data)); break;
    }
    return ReplyText();
}

// The account record is made on the first request, with the idfa as both name and key. Later
// requests get the stored record, whatever idfa they bring.
void AccountModel::GetUserAccount(const CCMD90000& request) {
    MData& account = M(ACCOUNT_TABLE);
    if (account.IsNull()) {
        account.record().Assign({{"accid", 0}, {"sn", 0}, {"accname", request.idfa}, {"accountkey", request.idfa}});
        account.Save();
    }
    RETURN_DATA = account.record();
}

// Builds the full state in the reply. The checks on career, sex and level come first, so a record
// that the game cannot use ends the login before the item correction or any later step changes
// something.
void AccountModel::OnLogin() {
    Reply("session_id", 0);
    // Without a role the reply holds just the session id; everything below needs a player.
    if (PLAYER_INFO.IsEmpty()) return;
    // The survivor is drawn and armed as one of the game's own figures, and fights at one of its levels.
    const int career = PLAYER_INFO.Int("career"), sex = PLAYER_INFO.Int("sex");
    if (!RoleBasicConfig::Instance().GetBasicRoleById(career, sex)) {
        throw TableStore::Instance().Unusable("player",
                                              fmt::format("no survivor is of career {} and sex {}", career, sex));
    }
    if (!EquipManager::Instance().GetMPlayerLevelAndExp(PLAYER_LEVEL())) {
        throw TableStore::Instance().Unusable("player", fmt::format("no survivor is of level {}", PLAYER_LEVEL()));
    }
    // Comes before CalculatePlayer and the goods list, so that both see the corrected attack
    // values.
    LocalManager::Instance().RevisedGoodsAttribute();
    Reply("hbt", C("HEART_BEAT_INTERVAL"));
    Reply("lot", C("OFFLINE_INTERVAL"));
    Reply("nil", C("NOTICE_INTERVAL"));
    Reply("newstep", M("pnewstep"));
    CalculatePlayer();
    Reply("goods", GoodsModel::GetPlayerGoods());
    Reply("skills", SkillModel::GetPlayerAllSkill());
    Reply("shop", ShopModel::ShopGoods());
    Reply("cashshop", ShopModel::CashShopGoods());
    // Has to run before GetPlayerMap, or maps added at this login would be missing from the reply.
    FlightModel::AddLaterMaps();
    Reply("player_map", FlightModel::GetPlayerMap());
    Reply("fubenaward", FlightModel::GetAllFuBenAward());
    Reply("tujian", FlightModel::GetAllTuJianAward());
    // The restored energy is put into the player record before SendPlayerInfo at the end, so the
    // game receives the current amount.
    PLAYER_INFO.Assign(FlightModel().RestorePlayerEnergy());
    Reply("task", TaskModel::GetAllTaskInfo());
    Reply("mail", MailModel::GetAllMail());
    Reply("dialycheck", DialyCheckModel::GetDialyCheckInfo());
    SendPlayerInfo();
}

// An empty nickname or an existing player refuses the request, so a second call cannot overwrite a
// role. The player record is written before goods, maps and tasks are handed out, and the stats
// are calculated last, when the weapon is already worn.
void AccountModel::CreateRole(const CCMD10003& request) {
    if (request.nickName.empty() || !PLAYER_INFO.IsEmpty()) return Inform("CREATE_RLOE_FAILED");
    const Shared<CareerVO> career = MapManager::Instance().GetCareerInfo(kCareer);
    // The starting weapon follows the career and sex that were asked for, while the gold, goods
    // and other starting values come from kCareer.
    const int weaponId = RoleBasicConfig::Instance().GetBasicRoleById(request.career, request.sex)->weapon->basicId;

    WritePlayer(request, *career);
    GiveGoods(weaponId, 1, 1, ON_EQUIP);
    // An entry without a count, or with a count of 0, still gives one item: max(0, 1) is 1.
    for (const Pieces& entry : Entries(career->goods)) GiveGoods(entry.Int(0), 1, std::max(entry.IntOrZero(1), 1));
    FlightModel::InitPlayerMap();
    TaskModel::InitTask();
    CalculatePlayer();
    // The reply repeats the career from the request. The stored record holds kCareer, so the two
    // differ when another career was chosen.
    RETURN_DATA = {
        {"id", PLAYER_ID},          {"status", 0},        {"realm", 0}, {"level", 1}, {"nickname", request.nickName},
        {"career", request.career}, {"sex", request.sex}, {"error", ""}};
}

// Fills the record in several Assign calls, each adding to the one before. Energy and hp start
// full, since they take the same level 1 figures as their limits.
void AccountModel::WritePlayer(const CCMD10003& request, const CareerVO& career) {
    const MPlayerLevelAndExp& level = LevelRow(1);
    PLAYER_INFO.Assign({{"id", PLAYER_ID},
                        {"accid", request.accid},
                        {"accname", request.accname},
                        {"sn", 100},
                        {"level", 1},
                        {"career", kCareer},
                        {"sex", request.sex},
                        {"nickname", request.nickName},
                        {"reg_time", 0},
                        {"last_login_time", 0},
                        {"tried", 100},
                        {"tried_time", 0},
                        {"energy", level.energy},
                        {"max_energy", level.energy},
                        {"energy_time", 0},
                        {"status", 0},
                        {"gold", career.gold},
                        {"cash", career.cash},
                        {"exp", 0},
                        {"exp_lim", level.exp},
                        {"hp", level.hp},
                        {"mp", 0},
                        {"hp_lim", level.hp},
                        {"mp_lim", 0}});
    PLAYER_INFO.Assign(LevelStats(level));
    PLAYER_INFO.Assign({{"love", career.love},
                        {"cell_num", career.cell_num},
                        {"arena_score", 0},
                        {"arena_rank", 0},
                        {"challeng_open", 0},
                        {"arena_open", 0},
                        {"arena_max_num", kArenaMaxNum},
                        {"prev_login_time", 0},
                        {"last_action_time", 0},
                        {"last_login_ip", 0},
                        {"honour", 0},
                        {"cloth", 0},
                        {"vip", 0}});
    // Masking waits until the stats and the career's currencies are in the record, so that it
    // covers them too. "newstep" is set afterwards and is not part of what MaskPlayer sees.
    MaskPlayer(PLAYER_INFO);
    PLAYER_INFO.Set("newstep", 0);
    SavePlayer();
}

// Each finished step is a row keyed by its number in "pnewstep", the table that login sends as
// "newstep".
void AccountModel::UpdateNewStep(const CCMD30001& request) { M("pnewstep").AddData({{"key", request.step}}, true); }

}  // namespace nightreap::localserver
