/*
 * Holds the two scripts that a skill plays, one for its user and one for its victim. Each script
 * keeps its steps in a map ordered by step number, and each step says what to animate, which
 * effect to show and how long things take. Scripts and steps alike list their fields through a
 * Describe template, which hands the visitor a number, a name and the member, so one listing
 * serves any visitor with that call shape. Positions stay as text and become vectors only when
 * asked for.
 */
#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// One step of an act. A name of "0" means none.
struct ActStepVO {
    // Parsed from effectPosStr at the time of the call, so a change to the text shows in the next
    // result.
    Vec3 EffectPos() const;
    Vec3 ItemPos() const;

    int id = 0;
    std::string ActKey;  ///< The animation parameter that the step sets.
    std::string ActValue;
    std::string Effect;
    float Time = 0;
    float Wait = 0;
    int SoundId = 0;
    std::string effectPosStr;
    float Speed = 0;  ///< The caster slides at this speed.
    float EffectSpeed = 0;
    int EffectStop = 0;
    int IsHit = 0;
    int IsWorld = 0;
    int Type = 0;
    std::string ItemName;
    std::string Root;  ///< The bone that the item or effect hangs on.
    std::string itemPosStr;
    float HitWait = 0;
    float EffectLife = 0;
    int IsLook = 0;
    int ShakeMode = 0;
    int ShakeCount = 0;
    float ShakeTime = 0;
    float Amplitude = 0;
    float ShakeDelay = 0;
    std::string vipeffect;
    std::string vipItem;

    // A new member stays unknown to the visitor until it gets a line here, under a number that no
    // other line uses. The numbers identify fields alongside the names, so renumbering a line has
    // to go together with the data it describes.
    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "ActKey", ActKey);
        field(3, "ActValue", ActValue);
        field(4, "Effect", Effect);
        field(5, "Time", Time);
        field(6, "Wait", Wait);
        field(7, "SoundId", SoundId);
        field(8, "effectPosStr", effectPosStr);
        field(9, "Speed", Speed);
        field(10, "EffectSpeed", EffectSpeed);
        field(11, "EffectStop", EffectStop);
        field(12, "IsHit", IsHit);
        field(13, "IsWorld", IsWorld);
        field(14, "Type", Type);
        field(15, "ItemName", ItemName);
        field(16, "Root", Root);
        field(17, "itemPosStr", itemPosStr);
        field(18, "HitWait", HitWait);
        field(19, "EffectLife", EffectLife);
        field(20, "IsLook", IsLook);
        field(21, "ShakeMode", ShakeMode);
        field(22, "ShakeCount", ShakeCount);
        field(23, "ShakeTime", ShakeTime);
        field(24, "Amplitude", Amplitude);
        field(25, "ShakeDelay", ShakeDelay);
        field(26, "vipeffect", vipeffect);
        field(27, "vipItem", vipItem);
    }
};

/// What the user of a skill does, step by step.
struct ActVO {
    int Id = 0;
    std::string name;
    // Keyed by step number. The count of entries and `len` are different things: steps numbered 1,
    // 2 and 5 would make three entries, with 5 as the last number.
    OrderedMap<int, Shared<ActStepVO>> actSteps;
    int loopStart = 0;
    int loopEnd = 0;
    int len = 0;  ///< The number of the last step.

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "name", name);
        field(3, "actSteps", actSteps);
        field(4, "loopStart", loopStart);
        field(5, "loopEnd", loopEnd);
        field(6, "len", len);
    }
};

/// One step of a hit reaction.
struct HitStepVO {
    Vec3 EffectPos() const;

    int id = 0;
    std::string HitKey;
    std::string HitValue;
    std::string Effect;
    float Time = 0;
    float Wait = 0;
    std::string effectPosStr;
    float Speed = 0;
    float EffectSpeed = 0;
    int EffectStop = 0;
    int IsWorld = 0;
    int Type = 0;
    float EffectLife = 0;
    int ShakeMode = 0;
    int ShakeCount = 0;
    float ShakeTime = 0;
    float Amplitude = 0;
    float ShakeDelay = 0;

    void Describe(auto& field) {
        field(1, "id", id);
        field(2, "HitKey", HitKey);
        field(3, "HitValue", HitValue);
        field(4, "Effect", Effect);
        field(5, "Time", Time);
        field(6, "Wait", Wait);
        // Number 7 is skipped, where ActStepVO has its SoundId, a field that hit steps lack. The
        // shared fields therefore keep equal numbers up to EffectStop at 11 and part after it:
        // IsWorld is 12 here but 13 there.
        field(8, "effectPosStr", effectPosStr);
        field(9, "Speed", Speed);
        field(10, "EffectSpeed", EffectSpeed);
        field(11, "EffectStop", EffectStop);
        field(12, "IsWorld", IsWorld);
        field(13, "Type", Type);
        field(14, "EffectLife", EffectLife);
        field(15, "ShakeMode", ShakeMode);
        field(16, "ShakeCount", ShakeCount);
        field(17, "ShakeTime", ShakeTime);
        field(18, "Amplitude", Amplitude);
        field(19, "ShakeDelay", ShakeDelay);
    }
};

/// What the victim of a skill does, step by step.
struct HitVO {
    int Id = 0;
    std::string name;
    // The map holds shared records, so copying a HitVO copies the map while both copies still
    // point at the same steps.
    OrderedMap<int, Shared<HitStepVO>> hitSteps;
    int len = 0;

    void Describe(auto& field) {
        field(1, "Id", Id);
        field(2, "name", name);
        field(3, "hitSteps", hitSteps);
        field(4, "len", len);
    }
};

}  // namespace nightreap
