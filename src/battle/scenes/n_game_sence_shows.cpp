// The boss's entrance and the guide arrow.
#include "battle/characters/other_player_character.hpp"
#include "battle/scenes/n_game_sence.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/records/monster_records.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "hud/core/fight/boos_appear_panel.hpp"

namespace nightreap {
namespace {

constexpr float kShowFadeSeconds = 0.5f;
/// A monster this near needs no arrow.
constexpr float kInSight = 10;

}  // namespace

// The open panel is itself the state: mBossAppera tells whether the show is running, so a repeated
// call with the same outcome returns before a second panel is opened. A true flag without a boss
// counts as an end, and closes a show that is still open.
void NGameSence::BossAppear(bool flag) {
    const bool begins = flag && boss;
    if (begins == bool(mBossAppera)) return;
    if (begins) {
        mBossAppera = ShowWindow("BoosAppearPanel");
        mBossAppera->Get<BoosAppearPanel>()->Play(boss->NameID);
        PutFightersOn(Layers::DH, Layers::DH);
    } else {
        ResourcesManager::DestorySceneObject(std::exchange(mBossAppera, nullptr));
        boss = nullptr;
        PutFightersOn(Layers::PLAYER, Layers::OTHER_PLAYER);
    }
    StoAllAI(begins);
}

void NGameSence::PutFightersOn(const char* playerLayer, const char* otherLayer) const {
    if (Player) Player->Host().SetLayerOfTree(engine::LayerNamed(playerLayer));
    if (otherPlayer) otherPlayer->Host().SetLayerOfTree(engine::LayerNamed(otherLayer));
}

void NGameSence::ShowBossEffect(bool isShow) {
    FadeControls(isShow ? 0 : 1, kShowFadeSeconds);
    if (isShow) {
        if (Player) Player->LockPlayerInput(InputType::ALL);
        if (!mBossEffectMask) mBossEffectMask = ShowWindow("BossEffectMask");
    } else {
        ResourcesManager::DestorySceneObject(std::exchange(mBossEffectMask, nullptr));
        if (Player) Player->UnLockPlayerInput(InputType::ALL);
    }
}

void NGameSence::ShowArrow() {
    if (!mArrow) return;
    // ArrowTarget reads Player without a check, so it is asked only when there is one. An empty
    // result hides the arrow.
    const std::optional<Vec3> target = Player ? ArrowTarget() : std::nullopt;
    mArrow->SetActive(target.has_value());
    if (!target) return;
    // Moved before it is turned, since the heading runs from the arrow's own place to the target.
    mArrow->SetPosition(Player->Host().Position());
    mArrow->LookAt(*target);
}

// Living monsters come before the exit: the lock becomes the target only when none is left, the
// last wave has been fetched and another area follows. With monsters 25 and 8 units away the
// result is empty in whichever order they are visited, because the one within 10 hides the arrow
// for both.
std::optional<Vec3> NGameSence::ArrowTarget() const {
    if (MonsterDic.empty()) {
        const bool isCleared = _curAreaMonsterVO && _curMonsterTimes > CurArea->totalTimes;
        if (!isCleared || IsLastArea() || !lockObj) return std::nullopt;
        return lockObj->Position() * Vec3(1, 0, 1);
    }
    std::optional<Vec3> target;
    for (const auto& [id, monster] : MonsterDic) {
        if (!monster) continue;
        const Vec3 place = monster->Host().Position();
        if (glm::distance(place, Player->Host().Position()) <= kInSight) return std::nullopt;
        target = {place.x, 1, place.z};
    }
    return target;
}

}  // namespace nightreap
