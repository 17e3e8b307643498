/*
 * Fills the state managers by hand or through their Update calls and checks what they make of it:
 * merged records, display order, sums per city and notice dots. The managers are shared
 * singletons, so a test writes into the object that game code would read. Templates have to be
 * registered before the update that refers to them, and NoticeManager then answers from what the
 * other managers hold at that moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.hpp"
#include "game/data/state/map_manager.hpp"
#include "game/data/state/monster_manager.hpp"
#include "game/data/state/notice_manager.hpp"
#include "game/data/state/role_manager.hpp"
#include "game/data/state/skill_manager.hpp"
#include "game/data/state/task_manager.hpp"
#include "support/engine_test.hpp"
#include "support/running_game.hpp"

namespace nightreap {
namespace {

using testing::ElementsAre;

// Registers rows for levels 1 and 2 and nothing above, so 2 is the last level a skill can stand
// on. The merge and the upgrade checks rely on that.
void AddSkillTemplate(int id, int actType) {
    const auto skill = Make<SkillVo>();
    skill->ActType = actType;
    for (const int level : {1, 2}) skill->levs.Set(level, Make<SkillLevelVo>());
    SkillManager::Instance().SkillDic.Set(id, skill);
}

Shared<SkillVo> Skill(int id, int level, int status) {
    const auto skill = Make<SkillVo>();
    skill->Id = id;
    skill->level = level;
    skill->status = status;
    return skill;
}

TEST(RoleManager, ANewRecordGetsTheDefaultClothesAndItsCloneAddsTheBonuses) {
    auto& role = RoleManager::Instance();
    int updates = 0;
    role.OnMainRoleInfoUpdateDelegateEvent.Add([&] { ++updates; });
    role.defCloth = 12;
    const auto player = Make<PlayerBaseVo>();
    player->SetMaxHp(500);
    player->SetAttack(100);
    player->SetWeaponSpeed(120);
    player->attributeVo->hp = 50;
    player->attributeVo->attack = 10;
    player->attributeVo->SetWeaponSpeed(60);
    role.setRoleBaseInfo(player);
    // A null record raises no second update and leaves the one already held, whose clothes are
    // read next.
    role.setRoleBaseInfo(nullptr);

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(role.roleBaseInfo()->Cloth(), 12);
    // Health is built from the maximum, since the record's own hp is not set here: 500 + 50 = 550.
    // Weapon speed is not summed: 120 and 60 give 40, which is 120 * 60 / (120 + 60).
    const auto clone = role.CloneMainProperties();
    EXPECT_EQ(clone->hp(), 550);
    EXPECT_EQ(clone->attack(), 110);
    EXPECT_EQ(clone->weapon_speed(), 40);
}

TEST(SkillManager, MergesKnownLevelsAndListsTheEquippedInDisplayOrder) {
    auto& skills = SkillManager::Instance();
    for (const int id : {1, 2, 3}) AddSkillTemplate(id, 1);
    AddSkillTemplate(4, 2);
    // Skill 9 has no template and is dropped. The second call names level 7 for skill 3, which has
    // no row, so that update is refused whole; its status 0 would otherwise unequip the skill.
    skills.UpdateSkill({Skill(1, 2, 0), Skill(2, 1, 1), Skill(3, 2, 1), Skill(4, 1, 1), Skill(9, 1, 1)});
    skills.UpdateSkill({Skill(3, 7, 0)});

    EXPECT_THAT(skills.PlayerSkillList.Keys(), ElementsAre(4, 3, 2, 1));
    EXPECT_THAT(skills.ZDSkillIds, ElementsAre(3, 2));
    EXPECT_THAT(skills.BDSkillIds, ElementsAre(4));
    EXPECT_EQ(skills.GetSkillVOByTypeId(3)->level, 1) << "the template is not the player's skill";

    // Skill 4 stands on level 1 and has a row for level 2, so it can rise. Skill 3 already stands
    // on 2 and has no next row.
    RoleManager::Instance().roleBaseInfo()->level = 2;
    EXPECT_TRUE(NoticeManager::Instance().CheckSkillUpGrade());
    EXPECT_TRUE(NoticeManager::Instance().CheckSkillUpGrade(4));
    EXPECT_FALSE(NoticeManager::Instance().CheckSkillUpGrade(3));
}

TEST(SkillManager, UnlocksByLevelAndNeverDrawsTheLastOfSeveral) {
    support::RunningGame game;
    auto& skills = SkillManager::Instance();
    EXPECT_EQ(skills.GetNRSkillByRandom(), 0);
    EXPECT_TRUE(support::TakeError("nrskill"));

    for (const auto& row : {PlayerskillVO{7, 5}, PlayerskillVO{8, 3}, PlayerskillVO{9, 5}}) {
        skills.zdDict.Set(row.SkillId, Make<PlayerskillVO>(row));
    }
    // A draw just under 1 reaches the highest index there is. Of three rows that is the second,
    // skill 8, so the last row stays out.
    engine::Random::Replace([] { return 0.999; });
    EXPECT_EQ(skills.GetNRSkillByRandom(), 8);

    // Rows match on the exact level: 4 requests nothing, although skill 8 has 3, and 5 sends one
    // request each for skills 7 and 9.
    skills.CheckUnLockSkill(4);
    skills.CheckUnLockSkill(5);
    game.Settle();
    ASSERT_EQ(game.local->commands.size(), 2u);
    EXPECT_EQ(game.local->commands[1].cmd, NetWorkCMD::BUY_SKILL);
    EXPECT_EQ(game.local->commands[1].data->paramData(), Form({{"sid", 9}, {"type", 0}}));
}

TEST(MapManager, SumsUpOpenedCitiesAndTheirAwardsLightTheDot) {
    auto& maps = MapManager::Instance();
    for (const int id : {1, 2, 3}) {
        const auto city = Make<CityVO>(CityVO{.id = id});
        for (const int map : {1, 2}) city->maps.push_back(Make<MapVO>(MapVO{.id = id * 100 + map}));
        maps.CityDic.Set(id, city);
    }
    // City 2 is reported with a map it does not have and still counts as opened. City 9 is not in
    // the table and is passed over. City 3 is not reported yet.
    maps.UpdateMapInfo({
        Make<OpenMapVO>(OpenMapVO{
            .city_id = 1, .map_id = 101, .star_1 = 3, .star_2 = 2, .status_1 = 2, .status_2 = 2, .status_3 = 2}),
        Make<OpenMapVO>(OpenMapVO{.city_id = 1, .map_id = 102, .star_1 = 1, .status_1 = 2, .status_2 = 1}),
        Make<OpenMapVO>(OpenMapVO{.city_id = 2, .map_id = 999}),
        Make<OpenMapVO>(OpenMapVO{.city_id = 9, .map_id = 901}),
    });

    const auto sums = [&](int id) {
        const auto city = maps.GetCityVOById(id);
        return std::tuple(city->isOpened, city->totalStar, city->curStar, city->passLevel, city->passStar);
    };
    // The total is 2 maps * 3 difficulties * 3 stars = 18, the current sum 3 + 2 + 1 = 6. City 3
    // keeps a total of 0 because the sums are made for reported cities.
    EXPECT_EQ(sums(1), std::tuple(true, 18, 6, 3, 1));
    EXPECT_EQ(sums(2), std::tuple(true, 18, 0, 1, 0));
    EXPECT_EQ(sums(3), std::tuple(false, 0, 0, 1, 0));
    EXPECT_TRUE(maps.GeMapVOById(1, 102)->isPass);
    // Stars are a count, which stops at the largest number rather than turning negative.
    maps.UpdateMapInfo({Make<OpenMapVO>(
        OpenMapVO{.city_id = 3, .map_id = 301, .star_1 = std::numeric_limits<int>::max(), .star_2 = 1})});
    EXPECT_EQ(maps.GetCityVOById(3)->curStar, std::numeric_limits<int>::max());

    // City 1 has 6 stars, so the award for 6 is within reach and the one for 7 is not. Once the
    // first is reported with status 2, nothing is left to light the dot.
    for (const int stars : {6, 7}) {
        maps.fuBenAwardDic.Set(TableKey(1, stars), Make<FuBenAwardVO>(FuBenAwardVO{.cityid = 1, .star = stars}));
    }
    EXPECT_TRUE(NoticeManager::Instance().ChecFubenNotice(*maps.GetCityVOById(1)));
    maps.UpdateFuBenAwardList({Make<FuBenAwardVO>(FuBenAwardVO{.cityid = 1, .star = 6, .status = 2})});
    EXPECT_FALSE(NoticeManager::Instance().ChecFubenNotice(*maps.GetCityVOById(1)));
}

TEST(MonsterManager, BuildsAFreshRecordFromTheLevelsRow) {
    auto& monsters = MonsterManager::Instance();
    const auto kind = Make<MostXMlVO>(MostXMlVO{.mid = 5, .name = "Walker"});
    kind->levDict.Set(1, Make<MonsterLevelVO>(MonsterLevelVO{
                             .Level = 1, .HP = 80, .Anti6 = 0.5f, .SkillID = "101,102", .SkillLevel = "2,3"}));
    // Two skill ids but one skill level: lists that do not pair up give no skills at all, not a
    // partly filled set.
    kind->levDict.Set(
        2, Make<MonsterLevelVO>(MonsterLevelVO{.Level = 2, .HP = 90, .SkillID = "101,102", .SkillLevel = "2"}));
    monsters.monsterDict.Set(5, kind);

    const auto monster = monsters.GetMonsterVo(5);
    EXPECT_EQ(std::tuple(monster->Id, monster->hp(), monster->maxHp(), monster->anti_6), std::tuple(5, 80, 0, 0.5f));
    EXPECT_EQ(monster->skillDic.At(102)->level, 3);
    EXPECT_FALSE(monster == monsters.GetMonsterVo(5));
    EXPECT_TRUE(monsters.GetMonsterVo(5, 2)->skillDic.empty());
    const auto noRow = monsters.GetMonsterVo(5, 9);
    EXPECT_EQ(std::tuple(noRow->NameID, noRow->lv, noRow->hp()), std::tuple("Walker", 9, 0));
    EXPECT_FALSE(monsters.GetMonsterVo(6));
}

TEST(TaskManager, KeepsOpenTasksWithTheFinishedFirst) {
    auto& tasks = TaskManager::Instance();
    auto& notices = NoticeManager::Instance();
    for (const int type : {1, 2})
        tasks.TaskDic.Set(type, Make<TaskVO>(TaskVO{.task_id = type, .type = type, .title = "Title"}));
    const auto task = [](int id, int type, int state) {
        return Make<TaskVO>(TaskVO{.task_id = type, .id = id, .state = state});
    };

    // State 2 comes first, then 1, then 0. Task 7 is left out for its state 3, task 8 because no
    // template has the key 9.
    tasks.UpdateTask({task(1, 2, 0), task(5, 1, 0), task(4, 2, 1), task(6, 1, 2), task(7, 2, 3), task(8, 9, 2)});
    EXPECT_THAT(tasks.playerTaskDic.Keys(), ElementsAre(6, 4, 5, 1));
    EXPECT_EQ(tasks.playerTaskDic.At(6)->title, "Title");
    EXPECT_TRUE(notices.CheckTaskNotice());
    // The one finished task, 6, is of type 1 and raises the first flag. Task 4, of type 2, is only
    // in state 1 and raises none.
    EXPECT_THAT((std::array{notices.TASK_NOTICE1, notices.TASK_NOTICE2, notices.TASK_NOTICE3}),
                ElementsAre(true, false, false));

    tasks.UpdateTask({task(6, 1, 3), task(4, 2, 4)});
    EXPECT_THAT(tasks.playerTaskDic.Keys(), ElementsAre(5, 1));
    EXPECT_FALSE(notices.CheckTaskNotice());
}

}  // namespace
}  // namespace nightreap
