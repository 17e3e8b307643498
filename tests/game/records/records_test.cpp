/*
 * Fills plain records by hand and checks the values and texts worked out from them: skill levels
 * and descriptions, guild levels, copper, positions and times. The tests share no fixture, so each
 * one states its whole input. Error reports gather outside the records, and the position test
 * takes them out to count them.
 */
#include <gmock/gmock.h>

#include "game/base/records/act_records.hpp"
#include "game/base/records/guild_records.hpp"
#include "game/base/records/player_info_vo.hpp"
#include "game/base/records/skill_vo.hpp"
#include "game/base/utils/timer_utils.hpp"
#include "game/base/utils/vector_utils.hpp"
#include "support/engine_test.hpp"

namespace nightreap {

namespace {

TEST(SkillRecord, LevelsEndAtTheLastRowAndACloneStartsAfresh) {
    SkillVo skill;
    skill.Id = 7;
    skill.levs = {{1, Make<SkillLevelVo>()}, {2, Make<SkillLevelVo>()}};
    EXPECT_EQ(skill.nextLevel(), 2);
    skill.level = 2;
    skill.status = 1;
    // Level 2 is the last row, so the next level stays 2 instead of naming a level without a row.
    EXPECT_EQ(skill.nextLevel(), 2);
    EXPECT_FALSE(skill.getLevelVo(0));
    EXPECT_FALSE(skill.getLevelVo(3));

    const Shared<SkillVo> copy = skill.Clone();
    EXPECT_EQ(std::tuple(copy->Id, copy->level, copy->status), std::tuple(7, 1, 0));
    // The level rows come along to the clone, while level and status go back to 1 and 0.
    EXPECT_EQ(copy->getLevelVo(2), skill.levelVo());
}

TEST(SkillRecord, DescriptionShowsSizesWithoutFloatNoise) {
    SkillVo skill;
    skill.EffectCd = 5;
    skill.Deatil = "#hp# and #pre_hp#% for #effectCd# s, #att# #att# #pre_hit# #hit# #other#";
    // The minus signs are dropped, so -120 shows as 120. PreHP is turned into a percentage, 0.15
    // to 15, but PreHit keeps its scale, -0.1 to 0.1. Both #att# marks are replaced, and the
    // unknown #other# stays as it is.
    const auto values =
        Make<SkillLevelVo>(SkillLevelVo{.Att = 0.5f, .HP = -120, .Hit = 3, .PreHP = 0.15f, .PreHit = -0.1f});
    EXPECT_EQ(skill.GetDeatil(values), "120 and 15% for 5 s, 0.5 0.5 0.1 3 #other#");
    EXPECT_EQ(skill.GetDeatil(nullptr), "");
}

TEST(GuildRecord, TheNextLevelIsTheEntryAfterTheCurrentOne) {
    // Levels count from 1 and the list from 0: level 0 has no current entry, and its next one is
    // levelList[0]. At level 2 of 2 there is no next entry.
    SociatySuperviseVO building{.levelList = {Make<SuperviseLevelVO>(), Make<SuperviseLevelVO>()}, .level = 0};
    EXPECT_FALSE(building.levelVO());
    EXPECT_EQ(building.nextLevelVO(), building.levelList[0]);
    building.level = 2;
    EXPECT_EQ(building.levelVO(), building.levelList[1]);
    EXPECT_FALSE(building.nextLevelVO());
}

TEST(PlayerInfo, SettingAllCopperLocksWhatExceedsTheFreePart) {
    PlayerInfoVo info;
    info.copper = 50;
    // The free 50 stay free and the other 80 - 50 = 30 are locked. A total of 20 is below the free
    // part, so that shrinks to 20 and nothing is locked.
    info.SetAllcopper(80);
    EXPECT_EQ(std::pair(info.copper, info.lockCopper), std::pair(50, 30));
    info.SetAllcopper(20);
    EXPECT_EQ(std::pair(info.copper, info.lockCopper), std::pair(20, 0));
}

TEST(PositionTexts, TwoNumbersServeOnlyWhereAPlaneWill) {
    // Two numbers get a z of 0. Four numbers, and the empty piece after the last bar, each give a
    // zero vector, so the result keeps one entry for each piece.
    EXPECT_THAT(VectorUtils::String2Vet3s("1,2|1.5,0,-2|1,2,3,4|"),
                testing::ElementsAre(Vec3(1, 2, 0), Vec3(1.5f, 0, -2), Vec3(0), Vec3(0)));
    EXPECT_EQ(ActStepVO{.effectPosStr = "1.5,0,2"}.EffectPos(), Vec3(1.5f, 0, 2));
    EXPECT_EQ(ActStepVO{.effectPosStr = "1.5,0"}.EffectPos(), Vec3(0));

    // The text comes back unchanged although its second piece has two numbers. The single error is
    // the count for the whole test.
    EXPECT_EQ(VectorUtils::isVector3s("1,2,3|4,5"), "1,2,3|4,5");
    EXPECT_EQ(support::TakeErrors().size(), 1u);
}

TEST(TimeTexts, ShowTheChosenPartsWithTwoDigits) {
    // Milliseconds by default: 3,723,999 ms is 3723 whole seconds, or 1 h 2 min 3 s. With false as
    // the second argument the number is in seconds, and hours may grow past two digits.
    EXPECT_EQ(TimerUtils::Convert(3'723'999), "01:02:03");
    EXPECT_EQ(TimerUtils::Convert(360'000, false), "100:00:00");
    // 3659 s is 1 h 0 min 59 s; the hidden hour is not added to the minutes.
    EXPECT_EQ(TimerUtils::Convert(3659, false, false, true, true), "00:59");
    EXPECT_EQ(TimerUtils::Convert(-5, true, false, true, true), "00:00");
    // The interval has no sign, so 90 s before and 90 s after both read 00:01:30.
    for (const int offset : {-90, 90}) {
        const engine::DateTime moment =
            TimerUtils::ConvertIntDateTime(static_cast<double>(support::kTestEpoch + offset));
        EXPECT_EQ(TimerUtils::GetIntervalTime(moment, true, true, true), "00:01:30");
    }
}

}  // namespace

}  // namespace nightreap
