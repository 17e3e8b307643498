/*
 * Names the animator parameters and the values written to them. The strings are what reaches the
 * animator, so go by the text and not by the constant's name: MOVE_DIR is "attackDir" and BIRTH is
 * "bird". The type of a value matters as well, since BaseAnimationCtrl::setValue picks the
 * integer, float or bool setter by it.
 */
#pragma once

namespace nightreap {

/// The parameters of the characters' animator controllers.
struct AnimationName {
    static constexpr const char* MOVE = "move";
    static constexpr const char* MOVE_SPEED = "movespeed";
    static constexpr const char* MOVE_TYPE = "moveType";
    static constexpr const char* MOVE_DIR = "attackDir";
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* SWITCH_WEAPON = "switchWeapon";
    static constexpr const char* ATTACK_TYPE = "attackType";
    static constexpr const char* HURT = "hurt";
    static constexpr const char* CHANGECLIP = "changeClip";
    static constexpr const char* BIRTH = "bird";
    static constexpr const char* DEATH = "die";
    static constexpr const char* SPAWN = "spawn";
    static constexpr const char* SHOW_ACTION = "showAction";
};

/// The values that those parameters take.
struct AnimationValue {
    static constexpr bool MOVE = true;
    static constexpr bool STOP_MOVE = false;
    static constexpr int MOVE_TYPE_STOP = 0;
    static constexpr int MOVE_TYPE_WALK = 1;
    static constexpr int MOVE_TYPE_RUN = 2;
    // As a float this selects SetFloat in setValue, whereas MOVE_TYPE_RUN, with the same number,
    // selects SetInteger.
    static constexpr float MOVE_TYPE_WALK_AND_FIRE = 2;
    static constexpr int STOP_ATTACK = 0;
    static constexpr int MAIN_ATTACK = 1;
    // BaseSkill::SetAnimator turns this attack into 1, the value of MAIN_ATTACK, while the
    // character moves.
    static constexpr int ATTACK_10 = 10;
    static constexpr int SWITCH_MAIN_WEAPON = 20;
    static constexpr int SWITCH_SUB_WEAPON = 21;
    static constexpr float DEFAULT_ATTACK = 1;
    static constexpr float ATTACK_2 = 2;
    static constexpr float ATTACK_3 = 3;
    static constexpr float ATTACK_4 = 4;
    static constexpr bool DEATH = true;
    static constexpr bool BIRTH = true;
};

}  // namespace nightreap
