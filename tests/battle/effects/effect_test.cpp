/*
 * Checks how the effect manager hands out effects and how a running effect stops. With false as
 * its last argument, ShowEffect draws on a pool that PushEffect refills. Without it, a name stands
 * for one shared object that is shown again at each new place.
 */
#include "battle/effects/effect_manager.hpp"
#include "battle/firing_range.hpp"
#include "engine/render/particle_system.hpp"
#include "support/engine_test.hpp"

namespace nightreap {
namespace {

class Effects : public FiringRange {
protected:
    Ref<Node> Pooled() { return effects.ShowEffect({}, "chips", {}, false); }

    EffectManager& effects = EffectManager::Instance();
};

TEST_F(Effects, PooledOnesComeBackInTheOrderReturnedAndOnlyOnce) {
    const Ref<Node> first = Pooled(), second = Pooled();
    ASSERT_NE(first, second);
    // The second effect is returned twice but must be queued once, or the third request below
    // would get it again.
    for (const Ref<Node>& effect : {second, first, second}) effects.PushEffect(effect);
    EXPECT_EQ(Pooled(), second);
    EXPECT_EQ(Pooled(), first);
    EXPECT_THAT(Pooled(), testing::Not(testing::AnyOf(first, second)));
}

TEST_F(Effects, AWorldEffectIsOneObjectThatBurstsWhereverItIsShownWithinAFrame) {
    const Ref<Node> effect = effects.ShowEffect({10, 0, 0}, "chips", engine::kRight);
    EXPECT_EQ(effects.ShowEffect({20, 0, 0}, "chips"), effect);
    // The later call gave no direction, and the effect still faces +x.
    EXPECT_NEAR(effect->Forward().x, 1, 1e-5);
    Wait(0.02f);
    const engine::Bounds flashes = effect->At("flash").Get<engine::ParticleSystem>()->WorldBounds();
    EXPECT_NEAR(flashes.min.x, 10, 2);
    EXPECT_NEAR(flashes.max.x, 20, 2);
}

TEST_F(Effects, ATimedStopHoldsThroughAReplay) {
    BasicEffect& effect = *effects.CreateEffect({}, "burning", {})->Get<BasicEffect>();
    effect.Stop(2);
    Wait(1);
    // Had the replay restarted the countdown, the effect would run until 3 s. It has to end at 2,
    // between the checks at 1.9 and 2.1.
    effect.Play();
    Wait(0.9f);
    EXPECT_TRUE(effect.IsRunning());
    Wait(0.2f);
    EXPECT_FALSE(effect.IsRunning());
}

TEST_F(Effects, AMissingWorldEffectIsReportedOnce) {
    EXPECT_FALSE(effects.ShowEffect({}, "nothing"));
    EXPECT_FALSE(effects.ShowEffect({}, "nothing"));
    EXPECT_EQ(support::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace nightreap
