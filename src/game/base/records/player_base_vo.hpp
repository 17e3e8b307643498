#pragma once

#include "game/base/records/live_thing_vo.hpp"

namespace nightreap {

/// The stats that a player's record and its bonuses both hold unmasked. Floats are fractions: 0.1 is ten percent.
struct PlayerStats {
    /// The seconds between two shots; infinite when the rate is 0.
    float weapon_speed() const { return 60 / _weapon_speed; }
    /// Takes shots a minute, so what is written is not what `weapon_speed` reads.
    void SetWeaponSpeed(float rate) { _weapon_speed = rate; }

    int tried = 0;
    int hit = 0;
    int dodge = 0;
    int ten = 0;
    int speed = 0;
    int reload_speed = 0;
    int love = 0;
    float _weapon_speed = 0;  ///< Shots a minute.
    float penetration = 0;
    float ant_penetration = 0;
    float exp_get = 0;
    float euip_drop = 0;
    float glod_get = 0;
    float skill_cd = 0;
    float skill_effct_delay = 0;
    float skill_tigger = 0;
    float skill_effect_anti = 0;
    /// Resistances by weapon class.
    float tjbq_anti = 0;
    float wxcfq_anti = 0;
    float sdq_anti = 0;
    float jjbq_anti = 0;
    float cfq_anti = 0;
    float qjq_anti = 0;
};

/// What parts, item properties and the VIP level add to a player.
struct PlayerAttributeVo : PlayerStats {
    int hp = 0;
    int def = 0;
    int crit = 0;
    int attack = 0;
    int att_distan = 0;
    int bullet_num = 0;
    float crit_hurt = 0;
};

/// The goods ids of an avatar's pieces.
struct PlayerAvatarVo {
    int hari = 0;
    int face = 0;
    int bodyUp = 0;
    int bodyDown = 0;
    int shoes = 0;
};

/// The ids of a gun body and its stock, under-barrel part, magazine, scope and silencer.
struct PlayerWeaponVo {
    int qiangShen = 0;
    int qiangTuo = 0;
    int xiaGua = 0;
    int danJia = 0;
    int miaoZhunJing = 0;
    int xiaoYinQi = 0;
};

/// Everything known about one player.
class PlayerBaseVo : public LiveThingVo, public PlayerStats {
public:
    int def() const { return engine::WrapSubtract(_def, randNum); }
    void SetDef(int value) { _def = engine::WrapAdd(value, randNum); }
    int crit() const { return engine::WrapSubtract(_crit, randNum); }
    void SetCrit(int value) { _crit = engine::WrapAdd(value, randNum); }
    int attack() const { return engine::WrapSubtract(_attack, randNum); }
    void SetAttack(int value) { _attack = engine::WrapAdd(value, randNum); }
    int att_distan() const { return engine::WrapSubtract(_att_distan, randNum); }
    void SetAttDistan(int value) { _att_distan = engine::WrapAdd(value, randNum); }
    int bullet_num() const { return engine::WrapSubtract(_bullet_num, randNum); }
    void SetBulletNum(int value) { _bullet_num = engine::WrapAdd(value, randNum); }
    float crit_hurt() const { return _crit_hurt - static_cast<float>(randNum); }
    void SetCritHurt(float value) { _crit_hurt = value + static_cast<float>(randNum); }

    /// The goods id of the outfit worn, or of the default one.
    int Cloth() const { return _cloth == 0 ? defCloth : _cloth; }
    void SetCloth(int goodsId) { _cloth = goodsId; }

    int allAttack() const { return attributeVo->attack + attack(); }
    bool isVip() const { return vipLevel > 0; }
    bool isVipTopLevel() const { return vipLevel > 4; }

    PlayerAvatarVo avatarVo;
    PlayerWeaponVo weaponVo;
    int gold = 0;
    int cash = 0;
    int career = 0;
    int cell_num = 0;
    int sex = 0;
    int energy = 0;
    int max_energy = 0;
    /// Seconds until the next energy point, counted from `energyTimeBegin` (Unix milliseconds): the moment that a
    /// server's reply was read, or that the game's clock last gave a point back.
    int energy_time = 0;
    int64_t energyTimeBegin = 0;
    int anti_crit = 0;
    int newstep = 0;
    int honour = 0;
    int arena_score = 0;
    int arena_rank = 0;
    int arena_max_num = 0;
    /// The goods ids of the gun and of the parts mounted on it.
    int gunBodyId = 0;
    int buttstockId = 0;
    int finderAdapterId = 0;
    int cartridgeId = 0;
    int mufflerId = 0;
    int guardTimberId = 0;
    int saggingId = 0;
    int defCloth = 0;
    int xslb = 0;
    int vipLevel = 0;
    Shared<PlayerAttributeVo> attributeVo = Make<PlayerAttributeVo>();
    std::vector<Shared<GoodsInfo>> goodsList;
    std::vector<Shared<SkillVo>> skillList;

private:
    int _def = randNum;
    int _crit = randNum;
    int _attack = randNum;
    int _att_distan = randNum;
    int _bullet_num = randNum;
    float _crit_hurt = static_cast<float>(randNum);
    int _cloth = 0;
};

}  // namespace nightreap
