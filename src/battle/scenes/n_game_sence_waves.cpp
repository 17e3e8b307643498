// The wave clock, and what follows a death: the next wave, the exit gate or the end.
#include "battle/characters/outfitting.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/maths/fight_calculate.hpp"
#include "battle/scenes/exit_gate_effect.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/text/numbers.hpp"
#include "engine/tween/tween.hpp"
#include "game/base/character/character.hpp"
#include "game/base/hubs.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/fu_ben_end_timer_win.hpp"
#include "hud/core/fight/health.hpp"

namespace nightreap {
namespace {

constexpr float kFirstBannerDelay = 1;
constexpr float kSpawnHeight = 2;
constexpr float kWallMargin = 0.05f;
constexpr float kSpawnRadius = 0.5f;
// The door sinks to this height to open, and OnCheckExit brings it back to 0.
constexpr float kOpenDoorHeight = -5;
constexpr float kDoorSeconds = 0.3f;
constexpr float kGatherSeconds = 0.5f;
constexpr float kSubmitDelay = 0.6f;

void MoveDoor(Node& door, float height) {
    engine::tween::MoveAxisTo(door, engine::tween::Axis::Y, height, {.time = kDoorSeconds});
}

}  // namespace

// The first wave is fetched before its list is tested: without a current area nothing is fetched,
// and with an empty list the spawner is not hooked to the fixed update.
void NGameSence::StartShowMonster() {
    DelegateEvent& eachStep = MainManager::Instance().OnFixedUpdateDelegateEvent;
    GetNextWaveMonster();
    if (!_curWaveMonsterVOList.empty()) eachStep.Add(this, &NGameSence::MakeMonster);
    eachStep.Add(this, &NGameSence::ShowArrow);
    DelegateFuben::Instance().AddToAppear({this, &NGameSence::BossAppear});
    ShowAreaBanner("areaTip", "%area%", kFirstBannerDelay);
    FightCalculate::Instance().Reset();
}

// The counter moves on as a wave is fetched, so it names the next wave. With totalTimes at 3,
// fetching wave 3 leaves it at 4, and further calls return at once. Restarting the clock makes the
// new wave's first monster wait for its row's interval too.
void NGameSence::GetNextWaveMonster() {
    if (!CurArea || _curMonsterTimes > CurArea->totalTimes) return;
    _curWaveMonsterVOList = CurArea->GetAreaMonsterByTime(_curMonsterTimes++);
    StartRow(0);
    lastMakeMonsterTime = engine::Time::Now();
}

void NGameSence::StartRow(int index) {
    _curWaveMonsterIndex = index;
    _curWaveMonsterCount = 0;
    _curAreaMonsterVO = _curWaveMonsterVOList.at(index);
}

// Runs each fixed step and spawns at most one monster. A full row spends its step on moving to the
// next row, and after the last row the calls do nothing until another wave is fetched.
void NGameSence::MakeMonster() {
    if (!_curAreaMonsterVO) return;
    const Shared<AreaMonsterVO> row = _curAreaMonsterVO;
    if (_curWaveMonsterCount >= row->num) {
        if (_curWaveMonsterIndex + 1 < std::ssize(_curWaveMonsterVOList)) StartRow(_curWaveMonsterIndex + 1);
        return;
    }
    if (engine::Time::Now() <= lastMakeMonsterTime + row->inval) return;

    // A row whose place is zero spawns around the player, and waits while there is none.
    Vec3 centre = row->vets();
    if (engine::NearlyEqual(centre, {})) {
        if (!Player) return;
        centre = Player->Host().Position();
    }
    ++_curWaveMonsterCount;
    // The delay is put on top of the interval by setting the clock ahead. With inval 2 and delay
    // 1, the first monster comes just over 2 seconds after the wave starts, and the next about 3
    // seconds after that.
    lastMakeMonsterTime = engine::Time::Now() + static_cast<float>(row->delay);
    SpawnMonster(row->id, row->level + addLevel, GetRandomPos(centre, row->minDis, row->maxDis));
}

// Picks a random heading and distance around pos and sweeps a capsule along it. If the sweep meets
// a monster, a player or a wall, the place is pulled back one unit from the point of contact.
Vec3 NGameSence::GetRandomPos(Vec3 pos, float minRadius, float maxRadius) {
    const auto degrees = static_cast<float>(engine::Random::Range(0, 360));
    const Vec3 direction = engine::AngleAxis(degrees, engine::kUp) * engine::kForward;
    const float distance = engine::Random::Range(minRadius, maxRadius);
    const auto hit =
        engine::Physics::CapsuleCast(pos, pos + engine::kUp * kSpawnHeight, kSpawnRadius, direction, distance,
                                     engine::MaskOf({Layers::MONSTER, Layers::PLAYER, Layers::MAP_BLOCK}));
    const Vec3 point = hit ? hit->point - direction : pos + direction * distance;
    // The capsule passes through a wall that it starts in, as it does when the player leans on one.
    const Vec3 way = (point - pos) * Vec3(1, 0, 1);
    // Cast one unit above pos, and slightly farther than the chosen place, so a wall just behind
    // it counts as well. With pos at 0 and a wall face at 2, the monster is put at 1, on the near
    // side.
    const auto wall = engine::Physics::Raycast({pos + engine::kUp, way}, glm::length(way) + kWallMargin,
                                               engine::MaskOf({Layers::MAP_BLOCK}));
    return wall ? (pos + wall->point) / 2.f : point;
}

// Moves the monster from the living to the dying, so that the wave rules stop counting it while
// its body remains for OnRemoveMonster. A second report for the same id adds no kill.
void NGameSence::OnMonsterBeginDeath(int id) {
    if (MonsterDic.Contains(id)) {
        if (const Ref<Character> monster = MonsterDic.Get(id)) _removeMonsterDic.Set(id, monster);
        MonsterDic.Remove(id);
        ++SkillMonsterNum;
    }
    if (Player && Player->DataVo()) Player->DataVo()->AddKillMstBuff();
    // Has to follow the removal above, because the step is chosen by how many are left in
    // MonsterDic.
    CheckNextStep();
}

// Ids that did not pass through OnMonsterBeginDeath are left to the base class. The body is
// fetched before its entry is removed, and may already be gone.
void NGameSence::OnRemoveMonster(int id) {
    const Ref<Character> body = _removeMonsterDic.Get(id);
    if (!_removeMonsterDic.Remove(id)) return GameScene::OnRemoveMonster(id);
    if (body) body->Destroy();
}

void NGameSence::OnMonsterDeath(int id) {
    // A monster that begins to die by this is counted there.
    const int killed = SkillMonsterNum + 1;
    GameScene::OnMonsterDeath(id);
    // Written back rather than incremented: starting from 4, the result is 5 whether or not the
    // base call also went through OnMonsterBeginDeath.
    SkillMonsterNum = killed;
}

// Nothing happens until the current row has spawned in full. With leastMonster at 2, the death
// that leaves two alive brings the next wave. Once the last wave is out, the fetch does nothing,
// and the exit or the end waits for MonsterDic to be empty.
void NGameSence::CheckNextStep() {
    if (!_curAreaMonsterVO || _curWaveMonsterCount < _curAreaMonsterVO->num) return;
    if (CurArea->totalTimes >= _curMonsterTimes || !MonsterDic.empty()) {
        if (std::ssize(MonsterDic) <= _curAreaMonsterVO->leastMonster) GetNextWaveMonster();
    } else if (!IsLastArea()) {
        CanNextArea = true;
        ShowExitGate();
    } else {
        EndFight();
    }
}

void NGameSence::ShowExitGate() {
    if (!doorObj) return;
    MoveDoor(*doorObj, kOpenDoorHeight);
    // The gate takes one effect and one handler, however often this is called; a second would move
    // the player on twice.
    if (!lockObj || lockObj->Get<ExitGateEffect>()) return;
    lockObj->Add<ExitGateEffect>().OnHitExitGateDelegateEvent.Add(this, &NGameSence::OnCheckExit);
}

void NGameSence::OnCheckExit() {
    if (doorObj) MoveDoor(*doorObj, 0);
    if (lockObj) lockObj->SetActive(false);
    OnGotoNextArea();
}

// The flag lets the first call through and stops later ones, so a fight is submitted once. The
// drops need 0.5 seconds to reach the player and the submission waits 0.6, so they arrive before
// it.
void NGameSence::EndFight() {
    if (std::exchange(isOver, true)) return;
    for (const Ref<Node>& drop : DropManager::Instance().dropObjs().Values()) {
        if (drop && Player) engine::tween::MoveTo(*drop, Player->Host().Position(), {.time = kGatherSeconds});
    }
    MainManager& main = MainManager::Instance();
    main.OnDelayCallDelegateEvent.Add(this, &NGameSence::SubmitFuben);
    main.DelayCall(kSubmitDelay);
}

void NGameSence::SubmitFuben() {
    // The delay event is shared, and staying on it would submit again at the next delayed call.
    MainManager::Instance().OnDelayCallDelegateEvent.Remove(this, &NGameSence::SubmitFuben);
    CloseScore();
    // The fight is over, and the record that pays for it comes in place of the one it acted on: a trial that ended
    // later would take from that what was never added.
    CheckTryEquip();
    RoleManager::Instance().EndFight();
    FuBenEndTimerWin::Instance().Submit();
}

void NGameSence::CloseScore() const {
    const Shared<LiveThingVo> record = Player ? Player->DataVo() : nullptr;
    FightCalculate::Instance().FightOver(record ? HealthShare(*record) : 0, CurMapVO->star2, CurMapVO->star3);
}

}  // namespace nightreap
