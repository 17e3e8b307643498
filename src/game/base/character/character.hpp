#pragma once

#include "engine/scene/layers.hpp"
#include "engine/ui/fwd.hpp"
#include "game/base/character/base_character_state.hpp"
#include "game/base/character/input_type.hpp"
#include "game/base/character/sence_object.hpp"
#include "game/base/constants.hpp"
#include "game/base/events.hpp"

namespace engine {
class BoxCollider;
class SkinnedMeshRenderer;
}  // namespace engine

namespace nightreap {

class BaseSkill;
class BaseWeapon;
class FloatingTextBase;
class HeadTitleBase;
class WindowBase;

enum class FLIGHT_TYPE { PLAYER_ATTACK, PLAYER_BE_HIT };

/// Raised with the number of an event in the character's animation.
using AnimattionEventDelegateEvent = Event<int>;

/// Leads from a character's node back to the character, for code that holds only a collider.
class CharacterTran final : public engine::Component {
public:
    Ref<Character> character;
};

/// Base of everything that acts or can be hit. It binds a record of its numbers, owns its skills, weapon and states,
/// and shows hits and buffs. A class that overrides one form of an overloaded function keeps the others with `using`.
class Character : public SenceObject {
public:
    static constexpr int kPlainTextSize = 35;

    /// These two take the place of `OnAwake` and `OnStart`.
    virtual void OnCreated();
    virtual void OnStarted();
    virtual void InitSkill();
    virtual void DoBirth() {}
    void Destroy() override;

    virtual Shared<LiveThingVo> DataVo() const { return _dataVo; }
    /// A record serves one character at a time.
    virtual void SetDataVo(Shared<LiveThingVo> dataVo);
    virtual float moveSpeed() const { return kUsualSpeed; }
    virtual float baseSpeed() const { return kUsualSpeed; }
    /// Also true while no record is bound.
    virtual bool IsDeath() const;
    virtual bool isVip() const { return false; }
    /// Whether a camera sees the renderer on the character's own node.
    bool InView() const;

    const Shared<BaseAnimationCtrl>& AnimationCtrl() const { return _animationContrl; }
    void SetAnimationCtrl(Shared<BaseAnimationCtrl> controller);
    void OnAnimattionEvent(int type) const { OnAnimattionDelegateEvent(type); }

    /// The state takes the animation controller of this moment, so set that first.
    template <class T>
    T& AddState() {
        T& state = Host().Add<T>();
        AdoptState(state);
        return state;
    }

    template <class T>
    Ref<T> GetState() const {
        for (const Ref<BaseCharacterState>& state : mCharacterStateList) {
            if (const Ref<T> found = state.As<T>()) return found;
        }
        return {};
    }

    const std::vector<Ref<BaseCharacterState>>& States() const { return mCharacterStateList; }

    // Moving and turning.

    virtual void MoveTo(Vec2 /*fromPos*/, Vec2 /*targetPos*/, int /*speed*/, bool /*isText*/) {}
    virtual void DoMove(Vec3 /*target*/) {}
    virtual void DoMoveByPath(const std::vector<Vec2>& /*path*/) {}
    virtual void StopMove() {}
    virtual void OnStopMove() {}
    virtual void ValidateClientPos(Vec2 /*fromPos*/) {}
    virtual void OnPlayerMoveByJoy(Vec2 /*fromPos*/, Vec2 /*pos*/, int /*type*/) {}
    virtual void SetPosition(Vec3 /*newPosition*/) {}
    virtual void LookTo(Vec3 /*point*/) {}
    /// Turns the fraction `speed` of the way toward the flat direction from `pos` to the target.
    virtual void RotateTo(Vec3 targetPosition, Vec3 pos, float speed);
    virtual bool IsAiming(Vec3 targetPosition) const;

    // Locks, which derived classes count.

    virtual void LockMove(bool isLock) { LockMove(isLock, Vec3()); }
    virtual void LockMove(bool /*isLock*/, Vec3 /*newPosition*/) {}
    virtual void LockPlayerInput(InputType /*value*/) {}
    virtual void UnLockPlayerInput(InputType /*value*/) {}
    /// Lifts one lock of each kind. While a buff or the act skill holds the character, that waits until they let go.
    void UnLockEvent();

    // Attacking.

    virtual void DoAttack() {}
    virtual void StopAttack() {}
    virtual void OnFire(float /*rote*/) {}
    virtual void StopFire();
    virtual void CurBullet() {}
    virtual void ResetClip() {}
    /// Sets the level of the table's own skill record.
    virtual void UserSkill(int skillId, int level);
    /// Dropped while the act skill plays.
    virtual void UserSkill(const Shared<SkillVo>& skill);
    void PassiveAct(const Shared<SkillVo>& skill);
    void PassiveHit(const Shared<SkillVo>& skill);
    virtual void SendHitTarget(Ref<Character> /*target*/, int /*skillId*/, FLIGHT_TYPE /*type*/) {}
    virtual void SendBeHit(Ref<Character> hiter, int skillId);

    const Shared<BaseWeapon>& CurrentWeapon() const { return _currentWeapon; }
    virtual void InitWeaponData() {}
    virtual void SwitchWeapon(int id);

    // Buffs.

    virtual void AddBuffer(const Shared<SkillVo>& skill) { AddBuffer(skill, false); }
    virtual void AddBuffer(int skillId, int level);
    /// With `is25` the buff raises every attribute, whatever the skill's type.
    void AddBuffer(const Shared<SkillVo>& skill, bool is25);
    void RemoveBuff(const Shared<SkillVo>& skill);
    void CheckBuff();
    /// Chooses `_buffEffectVO` for a skill.
    virtual void GetEffectMsg(const Shared<SkillVo>& /*skill*/) {}
    void CreateBuffEffect(const Shared<SkillVo>& skill);

    // Being hit.

    virtual void OnBeHiter(const Shared<SkillVo>& skill, const Shared<HitedVo>& hitedVo);
    virtual void OnBleed(const Shared<HitedVo>& hitedVo) { OnBleed(hitedVo, false); }
    virtual void OnBleed(const Shared<HitedVo>& hitedVo, bool isPlayer);
    /// Only shows a heal; the record has made it.
    void AddHp(int hp);
    virtual void OnDie();
    /// The death show is over: has the scene remove the character.
    virtual void OnEndDie();

    // Over the head. With no child named "headText" these show nothing.

    virtual void ShowHUDText(const std::string& text, Color color, float dir = 0, int fontSize = kPlainTextSize);
    /// Queues a pop-up text; they come out half a second apart.
    virtual void ShowPText(const std::string& text, const std::string& goName = {});
    void ShowPopuText();
    /// Hangs a piece of UI over the head.
    virtual void ShowHeadText(Ref<Node> win);
    virtual void ShowProgressBar(bool isShow) { ShowProgressBar(isShow, false); }
    virtual void ShowProgressBar(bool isShow, bool isCollect);
    virtual void SetProgressBar();

    virtual void OnDoConllect(Ref<Character> /*target*/) {}
    virtual void RequestCancelCollect() {}
    virtual void OnCancelCollect();

    DelegateEvent OnUpdateDelegate;
    DelegateEvent OnFixedUpdateDelegate;
    AnimattionEventDelegateEvent OnAnimattionDelegateEvent;

    nightreap::CharacterType CharacterType = nightreap::CharacterType::PLAYER;
    std::string NickName;
    std::string HeadTitle;
    Color nickNameColor;
    /// Shots aim at half of it.
    float Height = 0;
    float AiHeight = 1;
    float eyeHeight = 1;
    engine::LayerMask EnmenyLayer = 0;
    std::string EnmenyTag;
    bool isEnmeny = false;

    /// The character's own node, its fire point and its gun.
    Ref<Node> tr;
    Ref<Node> fireTrans;
    Ref<Node> gunTrans;
    Ref<engine::BoxCollider> mBoxCollider;
    /// Where it was created.
    Vec3 serverPos;

    /// Whether to play the birth at the start; whether that is running; whether it is over.
    bool isShowBirth = false;
    bool IsBirth = false;
    bool birthed = false;
    bool Protected = false;
    bool isSkilling = false;
    bool isInFire = false;
    bool showBloodBar = true;
    bool isCollect = false;
    Ref<Character> collectTarget;
    bool isBeHug = false;
    Ref<Character> Huger;

    /// Added at the start.
    Ref<BaseSkill> _skillAct;
    Ref<BaseSkill> _skillHit;

protected:
    void WhenCreated() override { OnCreated(); }
    void WhenStarted() override { OnStarted(); }
    void WhenDestroyed() override;
    void EachFrame() override;
    void EachStep() override { OnFixedUpdateDelegate(); }
    void CreateFire();

    Shared<LiveThingVo> _dataVo;
    Shared<BaseAnimationCtrl> _animationContrl;
    Shared<BaseWeapon> _currentWeapon;
    /// The skill last looked up by its id.
    Shared<SkillVo> _skillVo;
    Shared<BuffEffectVO> _buffEffectVO;
    std::vector<Ref<BaseCharacterState>> mCharacterStateList;
    std::vector<Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderer;
    Ref<FloatingTextBase> mHUDText;
    Ref<ui::FollowTarget> mHUDTextFollow;
    Ref<WindowBase> _characterHeadHUD;
    bool isHadBuff = false;

private:
    static constexpr float kUsualSpeed = 5;
    static constexpr float kNoTint = -1;

    void AdoptState(BaseCharacterState& state);
    Shared<SkillVo> LookUpSkill(int skillId, int level);
    void ReactToHit(const Shared<SkillVo>& skill);

    void CreateOverhead(Node& headPoint);
    void DestroyOverhead();
    HeadTitleBase* Title() const;
    bool IsHeadOnScreen() const;
    void ShowHit(HitedVo& hit, bool isPlayer);
    void TintBody(Color color) const;

    float hitColorTime = kNoTint;
    float _buffTime = 0;
    int owedUnlocks_ = 0;
    std::vector<std::string> popuTextList;
};

}  // namespace nightreap
