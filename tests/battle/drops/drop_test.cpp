/*
 * Touches drops by hand, in place of a collision, and checks what the drop manager, the player's
 * record and the scene hold afterwards. The fixture fixes attack, defence and maximum hit points,
 * so that percentages come out as known amounts. A drop is placed from its template, usually
 * handed to the manager together with its item row, and then touched. The manager is a singleton,
 * so its list, bonus and ids carry on from one drop to the next within a test.
 */
#include "battle/drops/drop_kinds.hpp"
#include "battle/drops/drop_manager.hpp"
#include "battle/firing_range.hpp"
#include "engine/render/particle_system.hpp"
#include "game/base/resources/resources_manager.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/role_manager.hpp"

namespace nightreap {
namespace {

class TrialScene final : public GameScene {
public:
    void TryWeaponDrop(int id) override { tried.push_back(id); }

    std::vector<int> tried;
};

class Drops : public FiringRange {
protected:
    Drops() {
        SceneManager::Instance().CurrentSence = scene;
        player.SetAttack(200);
        player.SetDef(50);
        player.SetMaxHp(1000);
    }

    static Ref<DropItem> Place(const std::string& model) {
        return ResourcesManager::Instance().InstantiateDrop(model, {5, 0, 9})->Get<DropItem>();
    }

    Ref<DropItem> Drop(const ItemVO& item) {
        const Ref<DropItem> drop = Place(item.modelId);
        // The manager gets its own copy of the row, so the caller's item stays as it was written.
        drops.AddDropItem(drop->Host(), Make<ItemVO>(item));
        return drop;
    }

    Shared<TrialScene> scene = Make<TrialScene>();
    DropManager& drops = DropManager::Instance();
    PlayerBaseVo& player = *RoleManager::Instance().roleBaseInfo();
};

TEST_F(Drops, EachKindShowsItsNumberAndItsEffectAndOnlyLootIsListed) {
    // Types 2, 3 and 4 take num as a percentage of a player's value: 30% of 200 attack is 60, 30%
    // of 1000 hit points is 300, and 25% of 50 defence is 12.5, cut to 12. The others show num
    // itself.
    const struct {
        ItemVO item;
        int count;
        const char* effect;
    } kinds[] = {
        {{.type = 1, .num = 12}, 12, "jinbibz"},
        {{.type = 2, .num = 30, .modelId = "attack_boost"}, 60, "GJbuffbz"},
        {{.type = 3, .num = 30, .modelId = "health_pack"}, 300, "xuebaobz"},
        {{.type = 4, .num = 25, .modelId = "defence_boost"}, 12, "FYbuffbz"},
        {{.type = 6, .num = 2, .modelId = "loot"}, 2, "jinbibz"},
        {{.type = 7, .num = 3, .modelId = "cash"}, 3, "zuanshibz"},
    };
    int collected = 0;
    drops.OnDropDelegateEvent.Add([&] { ++collected; });
    // The pack's 300 on top of 900 has to stop at the maximum of 1000.
    player.SetHp(900);
    for (const auto& kind : kinds) {
        const Ref<DropItem> drop = Drop(kind.item);
        EXPECT_EQ(std::pair(drop->type(), drop->count()), std::pair(kind.item.type, kind.count));
        // Each type gets its own x, so the effect that types 1 and 6 share must have moved to the
        // later pickup.
        const Vec3 point{kind.item.type, 0.7f, 0};
        drop->OnTouch(point);
        // A second touch must add nothing: twelve touches in this loop raise six events.
        drop->OnTouch(point);
        EXPECT_EQ(Shown(kind.effect).at(0)->Position(), point);
    }
    const Ref<DropItem> box = Place("treasure");
    drops.AddDropItem(box->Host(), Make<DropVO>());
    box->OnTouch({});

    EXPECT_EQ(collected, 6);
    EXPECT_EQ(player.hp(), 1000);
    EXPECT_EQ(drops.DropList().size(), 5u);
    EXPECT_TRUE(drops.dropObjs().empty());
}

TEST_F(Drops, ASecondBonusReplacesTheFirstAndLeavesTheTablesRowAlone) {
    const Ref<DropItem> first = Drop({.type = 2, .num = 10, .time = 3});
    // Taken before the touch, so that the row can be compared at the end without going through the
    // drop.
    const Shared<ItemVO> row = first->itemVo;
    first->OnTouch({});
    EXPECT_EQ(std::pair(drops.moreAct(), drops.moreDef()), std::pair(20, 0));
    Wait(2);
    Drop({.type = 2, .num = 20, .time = 4})->OnTouch({});
    // The second bonus starts at 2 s and lasts 4, so it ends at 6. It is read at 5.9, well after
    // the first would have run out at 3, and again at 6.1.
    Wait(3.9f);
    EXPECT_EQ(drops.moreAct(), 40);
    Wait(0.2f);
    EXPECT_EQ(drops.moreAct(), 0);
    EXPECT_EQ(drops.DropList().size(), 1u);
    EXPECT_EQ(std::pair(row->num, row->time), std::pair(10, 3));
}

TEST_F(Drops, CleaningTheGroundKeepsWhatWasCollectedUntilTheNextFight) {
    Drop({.type = 1})->OnTouch({});
    const Ref<DropItem> left = Drop({.type = 1});
    drops.Clean();
    Wait(0.02f);
    EXPECT_FALSE(left);
    // Ids start again at 1 after a cleaning, although two drops came before.
    EXPECT_EQ(Drop({.type = 1})->id, 1);
    EXPECT_EQ(drops.DropList().size(), 1u);
    drops.Reset();
    EXPECT_TRUE(drops.DropList().empty());
}

TEST_F(Drops, TheyPopUpAndFlyToThePlayerButTrialsWaitToBeFetched) {
    scene->Player = AddDummy(Tags::PLAYER, 5, 0);
    const Ref<DropItem> pack = Drop({.type = 3, .modelId = "health_pack"});
    const auto particles = pack->Host().At("xuebao/shangsheng").Get<engine::ParticleSystem>();
    const Ref<TrialDrop> gun = Place("jianqiang").As<TrialDrop>();
    gun->dataId = 4;
    Wait(0.3f);
    EXPECT_GT(pack->Host().Position().y, 1.5f);
    EXPECT_FALSE(particles->IsPlaying());
    Wait(0.7f);
    // After one second the pack is about halfway between z 9 and the player at z 0.
    EXPECT_NEAR(pack->Host().Position().z, 4.5f, 0.4f);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_LT(glm::distance(gun->Host().Position(), Vec3(5, 0, 9)), 0.01f);

    gun->OnTouch({});
    gun->OnTouch({});
    EXPECT_THAT(scene->tried, testing::ElementsAre(4));
}

}  // namespace
}  // namespace nightreap
