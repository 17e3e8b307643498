/*
 * Runs a scripted battle in which the guide's windows set the pace. After a short delay the
 * welcome, the control panel and the first wave follow one another, each waiting for the guide
 * window before it to close. A boss that arrives is kept in bossVo while the guide moves on, and
 * ShowBoss, which needs that record, puts it into the scene. From then on MoveToBoss flies the
 * camera and plays the boss's script against the time stored in detalTime.
 */
#include "battle/scenes/new_step_scene.hpp"

#include "engine/core/time.hpp"
#include "game/base/audio/audio_manager.hpp"
#include "game/base/camera/camera_follow.hpp"
#include "game/base/character/character.hpp"
#include "game/base/kinds.hpp"
#include "game/base/main_manager.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/local_data_manager.hpp"
#include "hud/core/fight/control_panel_window.hpp"
#include "hud/core/guide/new_step_manager.hpp"
#include "hud/core/guide/new_step_window.hpp"

namespace nightreap {
namespace {

const Vec3 kFirstLook{34, 0, 48};
constexpr float kWelcomeDelay = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kBossYaw = 45;
constexpr float kCameraDistance = 7;
constexpr float kCameraSmoothSeconds = 1;
constexpr float kCameraTurnRate = 3;
constexpr int kBossSkill = 50015;

// Seconds into the boss's show.
constexpr float kFlightAt = 0.3f;
constexpr float kGuideAt = 4;
constexpr float kSkillAt = 6;
constexpr float kAttackAt = 8;

}  // namespace

void NewStepScene::OnSceneLoaded() {
    NGameSence::OnSceneLoaded();
    LocalDataManager::Instance().SaveFirstBet(0);
    Player->LookTo(kFirstLook);
    cameraFollow = cameraGo->Get<CameraFollow>();
    SceneType = GameSenceType::NEW_STEP_SENCE;
    SceneManager::Instance().isBack = false;
    // Hides the controls at once; ShowControlPanel fades them in after the welcome.
    FadeControls(0, 0);

    MainManager& main = MainManager::Instance();
    // The event is shared, and a handler left on it would be raised together with the welcome.
    main.OnDelayCallDelegateEvent.Clear();
    main.OnDelayCallDelegateEvent.Add(this, &NewStepScene::ShowWelleome);
    main.DelayCall(kWelcomeDelay);
}

// If the guide does not open this step, onClose is called directly; otherwise the chain of opening
// steps would stop here, with no window left to close.
void NewStepScene::ShowGuideStep(const std::string& id, const Handler<>& onClose) {
    NewStepManager& guide = NewStepManager::Instance();
    if (!guide.CheckNewStep(id, true)) return onClose();
    guide.newStepWindow->OnCloseEvent.Add(onClose);
}

void NewStepScene::ShowWelleome() {
    ShowGuideStep(NEW_STEP::NEW_STEP_SCENE_START, {this, &NewStepScene::ShowControlPanel});
}

void NewStepScene::ShowControlPanel() {
    FadeControls(1, kFadeSeconds);
    ShowGuideStep(NEW_STEP::NEW_STEP_BASE, {this, &NewStepScene::BeginShowMonster});
}

void NewStepScene::BeginShowMonster() {
    StartShowMonster();
    StoAllAI(false);
}

// A null record or an ordinary monster goes the usual way. A boss stays out of MonsterDic until
// ShowBoss adds it.
void NewStepScene::OnAddMonster(Shared<MonsterVo> monster) {
    if (!monster || monster->Type != MonsterType::TYPE1) return NGameSence::OnAddMonster(std::move(monster));
    bossVo = std::move(monster);
    NewStepManager::Instance().ShowNextStep();
}

void NewStepScene::ShowBoss() {
    // As an ordinary monster it gets no bar and no banner.
    bossVo->Type = MonsterType::TYPE0;
    // Calls the base version by name, and bossCharacter can be looked up only after it has put the
    // monster into MonsterDic.
    NGameSence::OnAddMonster(bossVo);
    bossCharacter = MonsterDic.Get(bossVo->id);
    Player->LockPlayerInput(InputType::ALL);
    FadeControls(0, kFadeSeconds);
    StoAllAI(true);
    PlaySound(CurMapVO->bossAppear, mControlPanelWindow->Host());
    bossCharacter->Host().Rotate({0, kBossYaw, 0});
    cameraFollow->DoEffect({this, &NewStepScene::MoveToBoss});
    detalTime = engine::Time::Now();
}

void NewStepScene::MoveToBoss() {
    // The guide window lets the AI go whenever it closes, and the boss would walk out of the picture.
    StoAllAI(true);
    const float seconds = engine::Time::Now() - detalTime;
    if (seconds > kFlightAt) FlyCamera();
    RunBossScript(seconds);
}

void NewStepScene::FlyCamera() {
    // A zero targetPos means that the flight is not planned yet. The plan is made once: for a boss
    // of height 2 at (10, 0, 20) facing along z, the camera looks at (10, 1, 20) and flies to (10,
    // 2, 27).
    if (engine::NearlyEqual(targetPos, {})) {
        const Node& body = bossCharacter->Host();
        const Vec3 halfHeight = engine::kUp * bossCharacter->Height * 0.5f;
        const Vec3 flat{1, 0, 1};
        targetPos = body.Position() * flat + halfHeight;
        wantedPosition = targetPos + halfHeight + body.Forward() * flat * kCameraDistance;
    }
    Node& camera = *cameraGo;
    const float delta = engine::Time::Delta();
    camera.SetPosition(
        engine::SmoothDamp(camera.Position(), wantedPosition, cameraVelocity, kCameraSmoothSeconds, delta));
    // A camera standing on its target has no direction to look in, so it keeps its rotation.
    if (engine::NearlyEqual(targetPos, camera.Position())) return;
    const Quat facing = engine::LookRotation(targetPos - camera.Position());
    // Turns by a share of the remaining angle: at 0.02 seconds a frame that is 6 percent, so the
    // turn slows as it closes in.
    camera.SetRotation(engine::Slerp(camera.Rotation(), facing, kCameraTurnRate * delta));
}

// Takes at most one action a call, in order. If a long frame jumps from 3 to 7 seconds, this call
// shows the guide and the next one uses the skill. The step stays at 2 afterwards, so from 8
// seconds on the attack is requested on each call.
void NewStepScene::RunBossScript(float seconds) {
    if (step == 0 && seconds > kGuideAt) {
        ++step;
        NewStepManager::Instance().ShowNextStep();
    } else if (bossCharacter && step == 1 && seconds > kSkillAt) {
        ++step;
        bossCharacter->UserSkill(kBossSkill, 1);
    } else if (bossCharacter && step == 2 && seconds > kAttackAt) {
        bossCharacter->DoAttack();
    }
}

}  // namespace nightreap
