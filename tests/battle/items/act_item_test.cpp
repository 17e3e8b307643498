/*
 * Fires each kind of act item at dummies and walls and reads the outcome from hit counts, effects
 * left behind and whether the item still exists. Launch takes an item from the pool and gives it
 * its row, attacker, range and mask; no frame runs in between, so a test can still change sides,
 * fuse or turret time before the item first moves. Distances are chosen against speed and range,
 * so that an item's end has one possible cause.
 */
#include "battle/firing_range.hpp"
#include "battle/items/base_act_item.hpp"
#include "battle/items/item_pool.hpp"
#include "game/base/hubs.hpp"

namespace nightreap {
namespace {

class ActItems : public FiringRange {
protected:
    /// Fired by the player's side along +z, with a range of 10 and an area of 3.
    static Ref<BaseActItem> Launch(const std::string& name, SkillTemplate row = {}, Vec3 from = {0, 1.3f, 0}) {
        Node& node = *ItemPool::Instance().Search(name);
        node.SetPosition(from);
        row.AttArea = 3;
        // A row without a speed flies at 40, which covers the range of 10 in a quarter of a
        // second.
        if (row.FlySpeed == 0) row.FlySpeed = 40;
        const Ref<BaseActItem> item = node.Get<BaseActItem>();
        item->SetSkillVO(Make<SkillVo>(SkillVo{row}));
        item->attacker = Make<PlayerBaseVo>();
        item->range = 10;
        // The mask takes in both sides, so sparing one's own side has to come from the tags.
        item->layerMask = engine::MaskOf({Layers::MONSTER, Layers::PROPS, Layers::PLAYER});
        item->effectName = "explosion";
        return item;
    }

    static Ref<BaseActItem> AsMonsters(Ref<BaseActItem> item) {
        // Swapping the tags turns the item against players; its attacker stays the same record.
        std::swap(item->ownerTag, item->enmenyTag);
        return item;
    }
};

TEST_F(ActItems, BulletsPassTheirOwnSideAndStopInTheFirstEnemy) {
    Dummy& ally = AddDummy(Tags::PLAYER, 0, 2);
    Dummy& first = AddDummy(Tags::MONSTER, 0, 4);
    Dummy& second = AddDummy(Tags::MONSTER, 0, 6);
    for (const char* name : {"bullet", "JTLzd", "pellet", "spit"}) {
        const Ref<BaseActItem> item = Launch(name);
        // In 0.2 s an item covers 8 units, past the second monster at 6 but short of its range of
        // 10. So if it is gone, the hit ended it.
        Wait(0.2f);
        EXPECT_FALSE(item) << name;
    }
    EXPECT_EQ(std::tuple(ally.hits, first.hits, second.hits), std::tuple(0, 4, 0));
    EXPECT_EQ(Shown("guaiwuzhongdan").size(), 1u);
}

TEST_F(ActItems, ABulletThatStartsInsideAMonsterHitsItOnce) {
    Dummy& monster = AddDummy(Tags::MONSTER, 0, -0.2f);
    for (const char* name : {"bullet", "pellet", "slug"}) {
        Launch(name, {.FlySpeed = 60});
        Wait(0.3f);
        // The count is set back to 0 for each item. The slug flies on after a hit, yet must not
        // count the monster around its start again.
        EXPECT_EQ(std::exchange(monster.hits, 0), 1) << name;
    }
}

TEST_F(ActItems, ABulletThatMeetsNothingEndsAtItsRange) {
    Launch("pellet");
    Wait(0.3f);
    // The pellet is checked first, because the bullet leaves this very effect behind.
    EXPECT_TRUE(Shown("dimianzhongdan").empty());
    Launch("bullet");
    // One frame of 0.3 s would carry the bullet 12 units, so its end has to be held to the range
    // instead of to where the frame leaves it.
    engine::Loop::RunFrame(0.3f);
    EXPECT_TRUE(Shown("bullet").empty());
    EXPECT_NEAR(Shown("dimianzhongdan").at(0)->Position().z, 10.4f, 0.01f) << "However slow the frame";
}

TEST_F(ActItems, ASlugGoesThroughEnemiesAndPropsAsFarAsAWall) {
    const std::array line{&AddDummy(Tags::MONSTER, 0, 2), &AddDummy(Tags::PROPS, 0, 3), &AddDummy(Tags::MONSTER, 0, 4)};
    AddWall(6);
    // At z 8 this one is within the range of 10, so the wall alone keeps it unhurt.
    Dummy& sheltered = AddDummy(Tags::MONSTER, 0, 8);
    Launch("slug");
    Wait(0.3f);
    for (const Dummy* each : line) EXPECT_EQ(each->hits, 1);
    EXPECT_EQ(sheltered.hits, 0);
    EXPECT_NEAR(Shown("fangwuzhongdan").at(0)->Position().z, 6, 0.8f);
}

TEST_F(ActItems, AcidAndBouldersHitOneOfTwoWhomTheyReachTogetherAndABoulderPassesWalls) {
    Dummy& left = AddDummy(Tags::PLAYER, -0.45f, 5);
    Dummy& right = AddDummy(Tags::PLAYER, 0.45f, 5);
    AsMonsters(Launch("spit"));
    Wait(0.3f);
    // Which of the two is hit is left open, hence the sum.
    EXPECT_EQ(left.hits + right.hits, 1);

    AddWall(2);
    AsMonsters(Launch("spit"));
    AsMonsters(Launch("boulder"));
    Wait(0.3f);
    // Of these two shots the spit ends at the wall and the boulder adds one hit, making 2.
    EXPECT_EQ(left.hits + right.hits, 2);
}

TEST_F(ActItems, ARocketBurstsOnAWallAndHurtsThePlayerOnceAndOthersOnceACollider) {
    AddWall(5);
    Dummy& monster = AddDummy(Tags::MONSTER, 2, 4);
    Dummy& player = AddDummy(Tags::PLAYER, -2, 4);
    Dummy& far = AddDummy(Tags::MONSTER, 4, 4);
    // The extra sphere gives both a second collider: the monster is hurt through each, the player
    // once.
    for (Dummy* each : {&monster, &player}) each->Host().Add<engine::SphereCollider>();
    Launch("rocket")->islook = 1;
    Wait(0.3f);
    // The blast is near z 5 with an area of 3. The monster is about 2.2 away and is hit, the far
    // one about 4.1 and is not.
    EXPECT_EQ(std::tuple(monster.hits, player.hits, far.hits), std::tuple(2, 1, 0));
    EXPECT_TRUE(monster.lookedAt);
    EXPECT_EQ(Shown("explosion").at(0)->Position().y, 0);
}

TEST_F(ActItems, AGrenadeArcsOverEverythingOntoTheGroundAtItsRange) {
    Dummy& near = AddDummy(Tags::MONSTER, 0, 1);
    Dummy& far = AddDummy(Tags::MONSTER, 0, 11);
    const Ref<BaseActItem> grenade = Launch("grenade", {.FlySpeed = 13});
    Wait(0.3f);
    EXPECT_GT(grenade->Host().Position().y, 2.5f);
    Wait(1);
    EXPECT_FALSE(grenade);
    EXPECT_LT(glm::distance(Shown("explosion").at(0)->Position(), Vec3(0, 0, 10)), 0.5f);
    // The blast at z 10 is 1 from the far monster and 9 from the near one, which the grenade flew
    // over.
    EXPECT_EQ(std::pair(near.hits, far.hits), std::pair(0, 1));
}

TEST_F(ActItems, AMineWaitsForAnEnemyAndAChargeForItsFuse) {
    // The box is 1 high around y -0.3, so its top is at 0.2, where the mine lies.
    support::AddBox("floor", {0, -0.3f, 0}, {40, 1, 40}).Host().tag = Tags::TERRAIN;
    Dummy& monster = AddDummy(Tags::MONSTER, 0, 2);
    const Ref<BaseActItem> mine = Launch("mine", {}, {0, 0.2f, 0});
    Launch("charge", {.SetCD = 2});
    Launch("charge", {.SetCD = 1})->Stop();
    AddDummy(Tags::PLAYER, 0, -0.5f);
    // By now the stopped charge's fuse of 1 s has passed without a blast, and the player beside
    // the mine has not set it off.
    Wait(1.9f);
    EXPECT_EQ(monster.hits, 0);
    Wait(0.2f);
    EXPECT_EQ(monster.hits, 1);

    // The mine has to survive the charge's blast, or the next hit would prove nothing about it.
    ASSERT_TRUE(mine);
    monster.Host().SetPosition({0, 0.1f, 0.5f});
    Wait(0.1f);
    EXPECT_FALSE(mine);
    EXPECT_EQ(monster.hits, 2);
}

TEST_F(ActItems, ATurretSpreadsItsShotsOverItsTimeAndShootsItsOwnersEnemies) {
    Dummy& owner = AddDummy(Tags::MONSTER, 0, 0);
    Dummy& player = AddDummy(Tags::PLAYER, 0, 3);
    int searches = 0;
    DelegateWeapon::Instance().AddFindTarget([&] { ++searches; });
    const Ref<BaseActItem> turret = AsMonsters(Launch("turret", {.Number = 5}));
    turret->time = 3;
    Wait(1.4f);
    // Five shots over 3 s are 0.6 s apart, which fits three hits by 1.4 s and all five by 2.6 s.
    EXPECT_EQ(std::pair(player.hits, searches), std::pair(3, 4));
    Wait(1.2f);
    EXPECT_FALSE(turret);
    // The owner stands on the turret's own spot and must not be hit.
    EXPECT_EQ(std::pair(player.hits, owner.hits), std::pair(5, 0));
}

}  // namespace
}  // namespace nightreap
