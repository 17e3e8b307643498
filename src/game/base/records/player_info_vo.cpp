/*
 * Setters that keep a second value in step: the VIP card's label, the previous growth value, or
 * the split of copper.
 */
#include "game/base/records/player_info_vo.hpp"

namespace nightreap {

void VipVo::SetVipLevel(int level) {
    struct Card {
        const char* name;
        uint32_t color;
    };
    static constexpr std::array<Card, 4> kCards{
        {{"无", 0xFFFFFF}, {"VIP月卡", 0x0000FF}, {"VIP季卡", 0xFFFF00}, {"VIP半年卡", 0xC71585}}};

    _vipLevel = level;
    if (level < 0 || level >= std::ssize(kCards)) return;
    vipName = kCards[level].name;
    vipColor = kCards[level].color;
}

void PlayerInfoVo::SetExp(int value) {
    if (value != _exp) curExp = std::exchange(_exp, value);
}

void PlayerInfoVo::SetLingli(float value) {
    if (value == _lingli) return;
    // The first change, from 0 to 50, gives 50 here too; a later 80 keeps 50.
    curLingli = curLingli > 0 ? _lingli : value;
    _lingli = value;
}

void PlayerInfoVo::SetXiuwei(int value) {
    if (value == _xiuwei) return;
    curXiuWei = curXiuWei > 0 ? _xiuwei : value;
    _xiuwei = value;
}

void PlayerInfoVo::SetAllcopper(int value) {
    // With 30 free and 20 locked, a sum of 40 leaves 30 and 10.
    copper = std::min(copper, value);
    lockCopper = value - copper;
}

}  // namespace nightreap
