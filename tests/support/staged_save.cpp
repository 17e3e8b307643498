/*
 * Builds a save by sending the local server the commands a player would cause, and by writing rows
 * directly for the rest. The tables and the database must be ready first, and the role must exist
 * before its numbers, skills, goods and progress are added. A login closes the sequence, and then
 * the engine restarts.
 */
#include "support/staged_save.hpp"

#include "framework/store/db_manager.hpp"
#include "framework/store/db_user_manager.hpp"
#include "game/base/records/guide_records.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/records/social_records.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "localserver/local_manager.hpp"
#include "localserver/models/flight/map_progress.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "localserver/rules/player_stats.hpp"
#include "localserver/times.hpp"
#include "net/commands/account_commands.hpp"
#include "net/commands/skill_commands.hpp"
#include "net/net_work_cmd.hpp"
#include "support/engine_test.hpp"
#include "support/tables.hpp"

namespace support {
namespace {

using namespace nightreap;
using namespace nightreap::localserver;

void Run(int cmd, const Shared<BaseCommand>& request) { LocalManager::Instance().HandleCMD(cmd, request); }

void CreateRole(const StagedSave& save) {
    const auto role = Make<CCMD10003>();
    role->career = kCareer;
    role->sex = save.sex;
    role->nickName = save.name;
    Run(NetWorkCMD::CREATE_ROLE, role);
}

// Runs right after the role is created and before GiveSkills, so purchases meet the staged level
// and money.
void SetNumbers(const StagedSave& save) {
    const Row& player = M("player").record();
    const MPlayerLevelAndExp& level = LevelRow(save.level);
    player.SetReal("level", save.level);
    player.Set("exp_lim", level.exp);
    player.SetReal("energy", save.energy.value_or(level.energy));
    // A restore clock that is not running would fill the energy at the first login.
    if (player.Real("energy") < level.energy) player.Set("energy_time", localserver::time());
    if (save.gold) player.SetReal("gold", *save.gold);
    if (save.cash) player.SetReal("cash", *save.cash);
    if (save.honour) player.SetReal("honour", *save.honour);
    if (save.vip) player.Set("vip", *save.vip);
    // Spending a negative amount adds: a friendship of 50 is a cost of -50.
    if (save.friendship != 0) BaseModle::CostPlayerLove(-save.friendship);
}

void GiveSkills(const StagedSave& save) {
    for (const auto& [id, unlock] : SkillManager::Instance().zdDict) {
        // At level 12 an unlock at 12 is bought and one at 13 is not. Unlocks at level 1 are
        // passed over.
        if (unlock->Level > 1 && unlock->Level <= save.level) Run(NetWorkCMD::BUY_SKILL, Make<CCMD15303>(id));
    }
    for (const int id : save.skills) Run(NetWorkCMD::BUY_SKILL, Make<CCMD15303>(id));
}

void GiveItems(const StagedSave& save) {
    for (const auto& item : save.items) {
        // The player gets the skill before the goods row that refers to it.
        if (item.skillId != 0) BaseModle::addPlayerSkill(BaseModle::PLAYER_ID, item.skillId, 1, 0);
        const MData rows = BaseModle::GiveGoods(item.goodsId, item.star, item.count, IN_BACKPACK, item.skillId);
        // Only the last row handed back is worn, even if the count yields several.
        if (item.equipped) GoodsModel().EquipGoods(rows.Last().Int("id"));
    }
}

// Records a win on each map in campaign order until `upTo` has been recorded. kEveryMap is
// expected to match no map id, so the walk runs to the end; another id that matches nothing
// throws, after the whole campaign has been recorded.
void ClearMaps(int upTo, int difficulty) {
    if (upTo == 0) return;
    CCMD15305 result;
    result.level = difficulty;
    result.star = 3;
    for (const auto& [city, map] : CampaignMaps()) {
        result.cityId = city;
        result.mapId = map->id;
        // Keeps the score in line with the three stars recorded beside it.
        result.score = map->star3;
        RecordClear(result);
        if (map->id == upTo) return;
    }
    if (upTo != StagedSave::kEveryMap) throw engine::Error("The campaign has no map {}", upTo);
}

// NotBegun gives no step and TutorialDone just step "1". AllDone takes the keys from the table
// itself, so steps added there are covered too.
std::vector<std::string> FinishedSteps(StagedSave::Guide guide) {
    if (guide == StagedSave::Guide::NotBegun) return {};
    if (guide == StagedSave::Guide::TutorialDone) return {"1"};
    TableByKey<NewStepVO> steps;
    LocalDataManager::Instance().LoadTable("newstep", steps);
    return steps.Keys();
}

}  // namespace

void StageSave(const StagedSave& save) {
    LoadShippedTables();
    // Must come before ClearMaps, which walks the loaded cities: a map left out gets no row, and
    // naming it in clearedUpTo throws.
    LeaveOutMaps(save.laterMaps);
    Loomkit::DBManager::Instance().Start();
    CreateRole(save);
    SetNumbers(save);
    GiveSkills(save);
    GiveItems(save);
    // A clearedDifficulty of 2 records the same stretch of maps twice, first as level 1 and then
    // as level 2.
    for (int difficulty = 1; difficulty <= save.clearedDifficulty; ++difficulty)
        ClearMaps(save.clearedUpTo, difficulty);
    for (const std::string& award : save.mailAwards) {
        MailVO mail{.type = MAIL_TYPE_SYS,
                    .title = "Supplies",
                    .content = "A little something for the road.",
                    .award = award,
                    .state = MAIL_NEW,
                    .sendtime = static_cast<int>(localserver::time())};
        LocalManager::Instance().MakeLocalMail(mail);
    }
    for (const std::string& step : FinishedSteps(save.guide)) Run(NetWorkCMD::UPDATE_NEW_STEP, Make<CCMD30001>(step));
    Run(NetWorkCMD::LOGIN, Make<CCMD10000>());
    RestartEngine();
}

}  // namespace support
