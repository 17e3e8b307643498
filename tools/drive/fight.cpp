/*
 * Plays a battle through the on-screen controls. Fight waits for a scene with a player, then
 * alternates between running a few frames and letting the Bot decide anew. The Bot reads positions
 * straight from the scene but acts only by touches: one finger held on the stick, one on the
 * trigger, and short taps for skills and notices. The held fingers persist between decisions and
 * lift when the Bot goes.
 */
#include "drive/fight.hpp"

#include "drive/script.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/camera.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/map_records.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "game/data/state/role_manager.hpp"
#include "hud/core/fight/joystick.hpp"
#include "hud/core/fight/skill_button.hpp"

namespace drive {
namespace {

using namespace nightreap;

// The game runs this long between two decisions.
constexpr float kReactionSeconds = 0.1f;
constexpr float kStickPixels = 70;
/// It backs away from a monster this near, and closes in to this share of its gun's range.
constexpr float kTooNear = 3.5f;
constexpr float kShareOfRange = 0.8f;
/// It gives up a drop that it has not reached in this time.
constexpr float kFetchSeconds = 6;
constexpr const char* kStick = "Joystick/moveAera";
constexpr const char* kTrigger = "Joystick/joystickAttack";

// Distances and directions are taken on the ground, so a difference in height does not count.
Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// A cautious player: shoots from a distance, picks everything up, and then heads for the exit.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    bool IsOver() const {
        // The change of scene is tested first, so the remembered scene is only looked into while
        // it is still the current one.
        return CurrentScene() != scene_ || !scene_->modelWinList.empty() || driver_.IsShown("FightOverPanel");
    }

    void Act() {
        for (const char* notice : {"NewStepWindow", "GetGoodsWin"}) {
            if (!driver_.IsShown(notice)) continue;
            // Both held fingers lift before the notice is tapped, and the return keeps the fight
            // from going on beneath it, even when the tap is not possible yet.
            LetGo();
            if (driver_.CanTap(notice)) driver_.Tap(notice);
            return;
        }
        // Here() needs a player, so this check must come before any distance is measured.
        if (!scene_->Player || scene_->Player->IsDeath() || !driver_.CanTap(kStick)) return LetGo();
        const std::optional<Vec3> foe = NearestMonster();
        const bool inRange = foe && glm::length(*foe - Here()) < Range();
        Hold(trigger_, kTrigger, inRange);
        if (inRange) UseASkill();
        // Drops and the exit wait until no monster is left.
        Steer(foe ? KeepDistance(*foe) : Roam());
    }

private:
    Vec3 Here() const { return Flat(scene_->Player->Host().Position()); }
    static float Range() { return static_cast<float>(RoleManager::Instance().roleBaseInfo()->att_distan()); }

    std::optional<Vec3> NearestMonster() const {
        std::optional<Vec3> nearest;
        for (const auto& [id, monster] : scene_->MonsterDic) {
            const Vec3 place = Flat(monster->Host().Position());
            if (!nearest || glm::distance(place, Here()) < glm::distance(*nearest, Here())) nearest = place;
        }
        return nearest;
    }

    // Gives a direction to walk in, or zero to stand still. With a range of 10 it closes in beyond
    // 8, stands between 3.5 and 8, and backs off at 3.5 or less.
    Vec3 KeepDistance(Vec3 foe) const {
        const float distance = glm::distance(foe, Here());
        if (distance > Range() * kShareOfRange) return WayTo(foe);
        if (distance > kTooNear) return {};
        // Round the monster on the side that leads to open ground.
        const AreaVO& area = *scene_->CurArea;
        const Vec3 middle = (VectorUtils::String2Vet3(area.minVet) + VectorUtils::String2Vet3(area.maxVet)) / 2.f;
        const Vec3 away = engine::Normalized(Here() - foe);
        // Of the two sideways directions, the one towards the middle of the area is taken. With
        // away as (1, 0, 0), aside is (0, 0, 1); if the middle lies towards negative z, the way
        // becomes (1, 0, -1), a diagonal that keeps the player from backing straight into an edge.
        const Vec3 aside = glm::cross(away, engine::kUp);
        return away + (glm::dot(aside, middle - Here()) < 0 ? -aside : aside);
    }

    Vec3 Roam() {
        for (const Ref<Node>& drop : Node::FindWithTag(Tags::DEATH)) {
            if (std::ranges::count(givenUp_, drop) > 0) continue;
            // The clock restarts only when the drop is a different one from last time, so time
            // spent fighting in between counts as well.
            if (std::exchange(fetching_, drop) != drop) fetchingSince_ = engine::Time::Now();
            // The way still leads to this drop once more; the next call skips it.
            if (engine::Time::Now() > fetchingSince_ + kFetchSeconds) givenUp_.push_back(drop);
            return WayTo(drop->Position());
        }
        return scene_->CanNextArea ? WayTo(scene_->GetNextAreaPos()) : Vec3();
    }

    Vec3 WayTo(Vec3 goal) const {
        constexpr float kReached = 0.4f;
        const engine::NavMesh* mesh = engine::NavMesh::Current();
        for (const Vec3& corner : mesh ? mesh->FindPath(Here(), Flat(goal)) : std::vector<Vec3>()) {
            // Corners this close are passed over, or the player would stop at a corner already
            // reached. Without a mesh or a path, the way is a straight line.
            if (glm::distance(Flat(corner), Here()) > kReached) return Flat(corner) - Here();
        }
        return Flat(goal) - Here();
    }

    void Steer(Vec3 way) {
        way = engine::Normalized(way);
        Hold(stick_, kStick, way != Vec3());
        if (!stick_) return;
        // The stick works relative to the camera, so the way is split into its share to the right
        // and its share ahead. If the camera's right is +x, a way of (0, 0, 1) moves the stick 70
        // pixels straight up.
        const Vec3 right = engine::Normalized(Flat(engine::Camera::Main()->Host().Right()));
        const Vec3 ahead = glm::cross(right, engine::kUp);
        stick_->MoveTo(Vec2(glm::dot(way, right), glm::dot(way, ahead)) * kStickPixels);
    }

    void UseASkill() {
        // One skill at most per decision. The tap uses a third finger while stick and trigger stay
        // held.
        for (const Ref<Node>& slot : Node::FindComponent<Joystick>()->btnSkills) {
            const std::string path = "Joystick/" + slot->name;
            const Ref<SkillButton> button = slot->Get<SkillButton>();
            if (button->SkillId != 0 && !button->IsCooling() && driver_.CanTap(path)) return driver_.Tap(path);
        }
    }

    void Hold(std::optional<Driver::Finger>& finger, const char* path, bool down) {
        if (!down) {
            // CanTap is asked first because PointOn would otherwise run frames while it waits, and
            // throw in the end.
            finger.reset();
        } else if (!finger && driver_.CanTap(path)) {
            finger.emplace(driver_.PointOn(path));
        }
    }

    void LetGo() {
        stick_.reset();
        trigger_.reset();
    }

    Driver& driver_;
    const Shared<GameScene> scene_ = CurrentScene();
    std::optional<Driver::Finger> stick_;
    std::optional<Driver::Finger> trigger_;
    Ref<Node> fetching_;
    float fetchingSince_ = 0;
    std::vector<Ref<Node>> givenUp_;
};

const Line kFight("fight", [](Driver& driver, Arguments& words) {
    const float seconds = words.Number();
    if (!Fight(driver, seconds)) throw Error("The fight is not over after {} seconds", seconds);
});

}  // namespace

// The Bot is made only after the wait, as it remembers the scene that is current at that moment.
bool Fight(Driver& driver, float seconds, const std::function<bool()>& until) {
    if (!driver.WaitUntil([] { return CurrentScene() && CurrentScene()->Player; })) throw Error("There is no fight");
    Bot bot(driver);
    // An empty function is allowed and simply never ends the fight.
    const auto isDone = [&] { return bot.IsOver() || (until && until()); };
    const float end = engine::Time::Unscaled() + seconds;
    while (engine::Time::Unscaled() < end) {
        if (driver.WaitUntil(isDone, kReactionSeconds)) return true;
        bot.Act();
    }
    return false;
}

}  // namespace drive
