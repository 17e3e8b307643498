#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/layers.hpp"
#include "engine/vocabulary.hpp"
#include "game/base/constants.hpp"
#include "game/base/records/fwd.hpp"

namespace nightreap {

class Character;

/// Base of what shots and skills put into the battle: bullets, bombs, mines and turrets. The launching step fills it
/// in before it starts; then it moves, hits and removes itself.
class BaseActItem : public engine::Component {
public:
    void Stop() { Dispose(); }

    const Shared<SkillVo>& skillVO() const { return _skillVO; }
    /// Also takes the skill's speed, fuse and number of shots.
    void SetSkillVO(const Shared<SkillVo>& skill);

    void Describe(engine::Fields& field) override;

    Shared<LiveThingVo> attacker;
    /// How far it flies.
    float range = 0;
    float speed = 45;
    /// A turret's seconds and shots.
    float time = 0;
    int number = 0;
    /// The seconds of a fuse.
    int setCd = 0;

    /// The layers that a burst searches.
    engine::LayerMask layerMask = 0;
    std::string enmenyTag = Tags::MONSTER;
    std::string ownerTag = Tags::PLAYER;

    /// What its burst shows; "0" for nothing.
    std::string effectName = "0";
    int soundId = 0;
    /// With 1, those whom the burst hits turn to face it.
    int islook = 0;
    int shakemod = 0;
    int shakecount = 0;
    float shaketime = 0;
    float amplitude = 0;

protected:
    virtual void OnStart() {}
    /// It lives, and may be touched, until the end of the frame.
    virtual void Dispose() { Host().Destroy(); }

    /// Does nothing when the node is no character.
    void Damage(Node& target) const;
    /// Shows an effect at the item, facing its way.
    void ShowImpact(const std::string& effect) const;
    /// Shows `effectName` with its sound.
    void ShowBurst(Vec3 point, Vec3 front = {}) const;
    /// Shakes the camera and hurts everyone within the skill's area.
    void HitArea() const;
    /// Shows the burst, hits the area and ends.
    void Explode();

    /// Its one contact has happened.
    bool isEnter = false;

private:
    void WhenStarted() override { OnStart(); }
    void Shake() const;

    Shared<SkillVo> _skillVO;
};

}  // namespace nightreap
