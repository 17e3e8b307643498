/*
 * Runs each game command as one unit of work: it picks a model by command number, lets it answer,
 * checks the reply, and then either saves and releases the held sends or undoes the command. The
 * tables in the TableStore are the shared state that the models work on, and the friendship points
 * in the user database are handled beside them. The remaining methods serve callers that need a
 * single read or change without a command, and reach the same tables directly or through a model.
 */
#include "localserver/local_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/text/numbers.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/records/social_records.hpp"
#include "localserver/models/account_model.hpp"
#include "localserver/models/bet_model.hpp"
#include "localserver/models/dialy_check_model.hpp"
#include "localserver/models/flight/flight_model.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/models/mail_model.hpp"
#include "localserver/models/pay_ment_model.hpp"
#include "localserver/models/shop_model.hpp"
#include "localserver/models/skill_model.hpp"
#include "localserver/models/task_model.hpp"
#include "localserver/rules/attack_correction.hpp"
#include "net/net_manager.hpp"
#include "net/net_work_cmd.hpp"
#include "net/reply/reply_object.hpp"

namespace nightreap {

using namespace localserver;

namespace {

/// The table whose rows, or record, a section of a reply carries as they stand.
constexpr std::pair<std::string_view, std::string_view> kTableOfSection[] = {{"playerinfo", "player"},
                                                                             {"player_map", "player_map"},
                                                                             {"goods", "goods"},
                                                                             {"skills", "skill"},
                                                                             {"task", "player_task"},
                                                                             {"dialycheck", "player_dialycheck"},
                                                                             {"fubenaward", "player_fuben_award"},
                                                                             {"tujian", "player_tujian"},
                                                                             {"newstep", "pnewstep"},
                                                                             {"mail", "mail"}};

/// A reply that the game cannot read holds a value of a table that it cannot use, as a hand edit leaves it.
void CheckReply(int cmd, const std::string& reply) {
    // The section named by the failure is turned into the table behind it, so the error points to
    // the data to look at: a failure in "dialycheck" is reported for the table
    // "player_dialycheck".
    try {
        NetManager::CheckReply(cmd, reply);
    } catch (const UnreadableReply& failure) {
        const auto* table =
            std::ranges::find(kTableOfSection, failure.section, &std::pair<std::string_view, std::string_view>::first);
        // A section that no table stands behind keeps its original error.
        if (table == std::end(kTableOfSection)) throw;
        throw TableStore::Instance().Unusable(table->second, failure.what());
    }
}

// A new command number needs a place in one of these lists and also a case in the model's own
// HandleCMD. AccountModel, for one, does nothing for a number without a case and still returns its
// reply text, so a missing case raises no error.
std::unique_ptr<BaseModle> ModelFor(int cmd) {
    using namespace NetWorkCMD;
    const auto among = [cmd](std::initializer_list<int> numbers) { return std::ranges::count(numbers, cmd) > 0; };
    if (among({GET_ACCOUNT, LOGIN, CREATE_ROLE, UPDATE_NEW_STEP})) return std::make_unique<AccountModel>();
    if (among({ENTER_SCENE, SUBMIT_FLIGTH_RESULT, PLAYER_RELIVE, GET_FUBEN_AWARD, GET_TUJIAN_AWARD, GET_BOX_AWARD,
               GET_CHALLENGE_DROP, SUBMIT_CHALLENGE_DROP})) {
        return std::make_unique<FlightModel>();
    }
    if (among({GET_GOODS_LIST, UP_EQUIP_STAR, EQUITMENT_GOODS, GOODS_STREN, EQULIP_TRAIN, GOODS_WASH, WEAPON_PARTS,
               SALE_DECOM_GOODS, COMPOSE_GOODS, VIEW_GOODS_INFO, EQUIP_TEMP_EQUIPMENT, UNEQUIP_TEMP_EQUIPMENT,
               USE_DAOJU})) {
        return std::make_unique<GoodsModel>();
    }
    if (among({GET_SHOP_GOODS_LIST, BUY_SHOP_GOODS})) return std::make_unique<ShopModel>();
    if (cmd == BET_GOODS) return std::make_unique<BetModel>();
    if (among({UPDATE_SKILL, BUY_SKILL})) return std::make_unique<SkillModel>();
    if (among({GET_ALL_TASK, GET_TASK_AWARD, GET_TASK_READ})) return std::make_unique<TaskModel>();
    if (among({MAIL_GET_MAILINO, MAIL_GET_GOODS})) return std::make_unique<MailModel>();
    if (cmd == DIALY_CHECK_IN) return std::make_unique<DialyCheckModel>();
    if (cmd == GET_LIBAO) return std::make_unique<PayMentModel>();
    // These commands have no model of their own here and get whatever the base class answers.
    if (among({HEART_BEAT,          PLAYER_UPPOWER,     VIEW_UPPOWER,        GET_NOTICE_MESSAGE,    CHAT_SEND_MESSAGE,
               GET_FRIDND_LIST,     SEARCH_USER_FRIDND, APPLY_ADD_FRIDND,    HANLD_FRIDND_APPLY,    DELETE_FRIDND,
               GIVE_FRIDND_LOVE,    GET_USER_INFO,      CHECK_VERSION,       ARENA_CHALLENGE_USER,  ARENA_GET_RANKINO,
               ARENA_SUBMIT_RESULT, ARENA_FREAH_LIST,   ARENA_CHALLENGE_NUM, CHALLENGE_GET_RANKINO, CHALLENGE_SUBMIT,
               CHALLENGE_ENTER,     GET_ALL_SERVER_LIST})) {
        return std::make_unique<BaseModle>();
    }
    throw Error("The local server has no command {}", cmd);
}

}  // namespace

// The order of the steps matters. Everything that can fail on account of the command, the reply
// check included, comes before SaveData, so a failure leaves nothing to take back from the files.
// The sends go out last, when the command has succeeded.
std::string LocalManager::HandleCMD(int cmd, const Shared<BaseCommand>& data) {
    NetManager& net = NetManager::Instance();
    net.HoldSends();
    try {
        // Taken ahead of the login masking and the model, so that it shows the goods as they were
        // before either ran.
        const GoodsInReply goods;
        // Login works on the player record through its model, so an unmasked save is masked before
        // that model is made.
        if (cmd == NetWorkCMD::LOGIN) CheckAnti();
        const std::unique_ptr<BaseModle> model = ModelFor(cmd);
        // Hands the snapshot to the model, which needs it before HandleCMD puts the reply
        // together.
        model->ListGoodsChangedSince(goods);
        std::string reply = model->HandleCMD(cmd, data);
        CheckReply(cmd, reply);
        SaveData();
        // The friendship points are kept in the user database, outside the tables that SaveData
        // covers, so they need a save of their own. It is skipped when the command spent none.
        if (BaseModle::TakeSpentLove() != 0) Loomkit::DBUserManager::Instance().SaveDataBase();
        net.LetHeldGo();
        return reply;
    } catch (...) {
        net.DropHeld();
        // Nothing of a command that failed is kept, whatever failed: not what it would have sent, the next one reads
        // every table as the commands before left it, and the friendship points that it spent come back.
        TableStore::Instance().Forget();
        // Forget does not reach the user database, so the points are added back by hand: a command
        // that spent 50 before it failed raises PlayADTimes by 50 again.
        if (const int spent = BaseModle::TakeSpentLove())
            Loomkit::DBUserManager::Instance().DataBase().PlayADTimes += spent;
        // The caller still gets the original error once the state is restored.
        throw;
    }
}

std::string LocalManager::GetPlayerInfo() { return HashtableToString(BaseModle().PLAYER_INFO); }

std::string LocalManager::GetPlayerEquipInfo() { return BaseModle::WornGoods().ToJson(); }

std::string LocalManager::GetPlayerAtt() { return M("player_attribute").ToJson(); }

// A field that the record lacks is ignored, and nothing is saved. The value means different things
// by field: "5" for "honour" raises the balance by 5, while for another field the text "5"
// replaces what was there.
void LocalManager::UpdatePlayer(const std::string& field, const std::string& value) {
    const Row player = BaseModle().PLAYER_INFO;
    if (!player.Has(field)) return;
    if (field == "honour") {
        player.GainReal(field, engine::ParseInt(value));
    } else {
        player.Set(field, value);
    }
    M("player").Save();
    SaveData();
}

// The new id is written back into mailVo before the row is built, so the caller's object and the
// stored row carry the same one. The mail starts with a "gottime" of 0, whatever its state.
void LocalManager::MakeLocalMail(MailVO& mailVo) {
    mailVo.id = GetAutoId("mail");
    const Row mail{{"id", mailVo.id},
                   {"player_id", 0},
                   {"type", mailVo.type},
                   {"title", mailVo.title},
                   {"content", mailVo.content},
                   {"award", mailVo.award},
                   {"state", mailVo.state},
                   {"sendtime", mailVo.sendtime},
                   {"gottime", 0}};
    M("mail").AddData(mail, true);
    SaveData();
}

int LocalManager::MakeLocalDrop(int dropId, const std::vector<int>& itemList) {
    return FlightModel::MakeLocalDrop(dropId, itemList);
}

Shared<SCMD30012> LocalManager::MakeTryWeapon(int goods_id) { return GoodsModel::MakeTryWeapon(goods_id); }

// The balance is checked first, so a false result leaves the player record as it was. On success
// the game is sent the new player info, as no command reply carries it.
bool LocalManager::MakeLocalCost(int cost) {
    BaseModle model;
    if (!model.CheckPlayerCash(cost)) return false;
    model.CostPlayerCash(cost);
    M("player").Save();
    model.SendPlayerInfo();
    return true;
}

// A pack is marked by a row with its key, and GetLiBao merely asks whether such a row exists. This
// table is passed to the store by itself instead of through the save pass that SaveData starts.
void LocalManager::SaveGetLiBao(int key) {
    MData& packs = M("lbdata");
    packs.AddData({{"id", key}});
    TableStore::Instance().SaveData(packs, packs.name);
}

bool LocalManager::GetLiBao(int key) { return M("lbdata").where({{"id", key}}).find().has_value(); }

// Login calls this while it builds its reply. A standard exception from the correction is logged
// and goes no further, so it does not keep the player out.
void LocalManager::RevisedGoodsAttribute() {
    try {
        CorrectAttackOnce();
    } catch (const std::exception& error) {
        engine::LogError("Error in the attack correction: {}", error.what());
    }
}

void LocalManager::CheckAnti() { BaseModle().CheckAnti(); }

void LocalManager::SaveData() { TableStore::Instance().StartSavePass(); }

}  // namespace nightreap
