#pragma once

#include "engine/vocabulary.hpp"

namespace nightreap {

/// A gun and its ammunition.
struct WeaponVo {
    int WeaponId = 0;
    int CurBullet = 0;
    int TotalBullet = 0;
};

/// A VIP card, named and coloured by its level.
class VipVo {
public:
    int vipLevel() const { return _vipLevel; }
    void SetVipLevel(int level);

    uint32_t vipColor = 0;  ///< 0xRRGGBB.
    std::string vipName;
    int vipRemainTime = 0;

private:
    int _vipLevel = 0;
};

/// A player's purse and growth, remembering the previous value of what grows.
class PlayerInfoVo {
public:
    int exp() const { return _exp; }
    void SetExp(int value);
    float lingli() const { return _lingli; }
    void SetLingli(float value);
    int xiuwei() const { return _xiuwei; }
    void SetXiuwei(int value);
    int silver() const { return copper; }
    /// Silver is only another name for copper, which is written by its own name.
    void SetSilver(int) {}
    int allcopper() const { return copper + lockCopper; }
    /// Keeps as much of the free copper as the sum allows; the rest is locked.
    void SetAllcopper(int value);
    void change() {}

    int expLim = 0;
    int liliang = 0;
    int minjie = 0;
    int zhili = 0;
    int fightingValue = 0;
    int lastSceneId = 0;
    int palyerId = 0;
    int level = 10;
    int tired = 20;
    int reSetTime = 100000;
    int rongyu = 0;
    int fengshentaiRrongyu = 0;
    int gongxun = 0;
    int xiuweijingjie = 0;
    std::string guangzhi;
    int attackSpeed = 0;
    int glod = 0;
    int copper = 0;
    int lockCopper = 0;
    int jifen = 0;
    int curExp = 0;
    float curLingli = 0;
    Shared<VipVo> vipVo;
    int curXiuWei = 0;
    int jingjiScore = 0;
    int prestigeScore = 0;
    int zhuXianRongru = 0;
    OrderedMap<int, Shared<WeaponVo>> weaponList;

private:
    int _exp = 0;
    float _lingli = 0;
    int _xiuwei = 0;
};

}  // namespace nightreap
