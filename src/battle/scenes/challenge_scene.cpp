/*
 * Runs a chain of areas in which each area counts as one wave, then settles the result in two
 * exchanges. `InitInfo` asks for the drop lists, and the reply to that starts the monsters. Death
 * or leaving leads to `SubmitFilghtResult`, which sends its report once. The reply brings the
 * score and triggers the sending of the collected gold; the answer to that opens the result
 * window, so the window depends on both replies in turn.
 */
#include "battle/scenes/challenge_scene.hpp"

#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "engine/text/text.hpp"
#include "game/base/kinds.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/challenge_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/arena/challenge_result_window.hpp"
#include "net/commands/scene_commands.hpp"
#include "net/net_work_cmd.hpp"

namespace nightreap {
namespace {

constexpr int kMourningSeconds = 3;

// Ids 4 and 9 give "4|9". Items of other drop types are left out.
std::string CollectedGoldIds() {
    std::vector<int> ids;
    for (const Shared<ItemVO>& item : DropManager::Instance().DropList()) {
        if (item->type == DropType::DROP_TYPE1) ids.push_back(item->id);
    }
    return engine::Join(ids, "|");
}

}  // namespace

void ChallengeScene::OnSceneLoaded() {
    // Must precede the base's loading, which derives level bonus and drop table from it.
    // `SceneType` below must follow, since the base sets it to `MMO_SENCE`.
    SceneManager::Instance().CurFubenLevel = FUBEN_LEVEL::NORMAL;
    NGameSence::OnSceneLoaded();
    ChallengeManager::Instance().isBack = true;
    SceneType = GameSenceType::CHALLENGE_SENCE;
    // Keeps `OnGotoNextArea` from cleaning up the drops between waves.
    isCleanGold = false;
}

void ChallengeScene::InitInfo() { SendDataToServer(NetWorkCMD::GET_CHALLENGE_DROP); }

void ChallengeScene::OnReceiveServerData(int cmd, const Shared<BaseCommand>& data) {
    switch (cmd) {
        case NetWorkCMD::GET_CHALLENGE_DROP: return OnReceiveChallengeDrop(*data.As<SCMD30009>());
        case NetWorkCMD::CHALLENGE_SUBMIT: return OnServerCallBack(*data.As<SCMD59001>());
        case NetWorkCMD::SUBMIT_CHALLENGE_DROP: return ShowFightResult(*data.As<SCMD30010>());
        default: break;
    }
}

void ChallengeScene::OnReceiveChallengeDrop(const SCMD30009& reply) {
    SceneManager& switcher = SceneManager::Instance();
    // Stored before the base starts the waves, so that no wave begins with the lists of an earlier
    // run.
    switcher.dropList = reply.dropList;
    switcher.tdropList = reply.tdropList;
    switcher.overDropList = reply.overDropList;
    NGameSence::InitInfo();
}

void ChallengeScene::CheckNextStep() {
    // The result shows the wave that was reported, whatever still dies afterwards.
    if (isSubmitted || !_curAreaMonsterVO) return;
    // `CurMonsterTimes` is the wave due next. With `totalTimes` 2, a due wave of 2 starts once no
    // more than `leastMonster` monsters remain. When 3 is due the area has none left, and the last
    // monster must fall before the next area opens.
    if (CurArea->totalTimes >= CurMonsterTimes()) {
        if (std::ssize(MonsterDic) <= _curAreaMonsterVO->leastMonster) GetNextWaveMonster();
    } else if (MonsterDic.empty() && !IsLastArea()) {
        OnGotoNextArea();
        ++CurWave;
    }
}

// The check on `isSubmitted` keeps a death after leaving from adding the mourning delay to the
// result.
void ChallengeScene::OnPlayerDeath(int id) {
    if (isSubmitted || id != RoleManager::Instance().roleBaseInfo()->id) return;
    delayShowTime = kMourningSeconds;
    SubmitFilghtResult();
}

// The first call freezes the controllers and submits the run; a second call goes home.
// `LeavesForHome` tells the two cases apart.
void ChallengeScene::LeaveFight() {
    // A run whose result never came must still have a way out.
    if (isSubmitted) return NGameSence::LeaveFight();
    StoAllAI(true);
    SubmitFilghtResult();
}

void ChallengeScene::SubmitFilghtResult() {
    if (std::exchange(isSubmitted, true)) return;
    // Gives the scoring the health share and star thresholds before `FinalScore` is read.
    CloseScore();
    const int maxKill = FightCalculate::Instance().FinalScore()->maxKill;
    // Wave 5, a `maxKill` of 12 and 40 for `SkillMonsterNum` are sent as "5|12|40".
    SendDataToServer(NetWorkCMD::CHALLENGE_SUBMIT,
                     Make<CCMD59003>(fmt::format("{}|{}|{}", CurWave, maxKill, SkillMonsterNum)));
}

void ChallengeScene::OnServerCallBack(const SCMD59001& reply) {
    ChallengeManager::Instance().UpdateChallengeInfo(reply);
    // Kept for `ShowFightResult`, which takes just the gold from its own reply.
    fight_score = reply.score;
    SendDataToServer(NetWorkCMD::SUBMIT_CHALLENGE_DROP, Make<CCMD30010>(CollectedGoldIds()));
}

void ChallengeScene::ShowFightResult(const SCMD30010& reply) {
    ShowWindow<ChallengeResultWindow>("ChallengeResultWindow")
        ->ShowData(CurWave, fight_score, reply.gold, delayShowTime);
}

}  // namespace nightreap
