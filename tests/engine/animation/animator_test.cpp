/*
 * Drives a baked puppet through its animator and reads the result back from the heights of two
 * bones. The fixture bakes a model, four clips and a controller with two layers. A test then sets
 * parameters, which take effect at the next advance, and moves time by hand or by a loop frame.
 * Within a layer the earliest state whose condition holds is preferred, and the last one, without
 * a condition, is the fallback.
 */
#include "engine/animation/animator.hpp"

#include <gmock/gmock.h>

#include "engine/animation/clip_player.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"
#include "support/baking.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr float kClose = 0.03f;

/// Each clip holds the bones at heights of its own, so a bone's height tells what plays and how much of it.
class Animation : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_THAT(support::Bake({{"templates/Puppet.yaml", "{use: models/puppet, Animator: {controller: Puppet}}"},
                                   {"models/puppet.yaml", R"(
models:
  puppet:
    bones: {legs: [~, 0, 0, 0], arms: [~, 0, 0, 0]}
    clips:
      stand: {length: 1, loop: true, keys: {0: {legs: {move: [0, 1, 0]}, arms: {move: [0, 1, 0]}}}}
      run: {length: 1, loop: true, keys: {0: {legs: {move: [0, 3, 0]}, arms: {move: [0, 3, 0]}}}}
      jump: {length: 1, keys: {0: {legs: {move: [0, 10, 0]}}, 1: {legs: {move: [0, 20, 0]}}}}
      wave: {length: 1, keys: {0: {legs: {move: [0, 7, 0]}, arms: {move: [0, 7, 0]}}}}
)"},
                                   {"animators/puppet.yaml", R"(
Puppet:
  moves: puppet
  parameters: {move: 0, jump: 0, pace: 1, wave: 0, die: 0}
  layers:
    - states:
        - {clip: wave, when: {die: true}, fade: 0}
        - {clip: jump, when: {jump: [1, 2]}, speedBy: pace, fade: 0, hold: .8}
        - {clip: run, when: {move: true}, fade: .4}
        - {clip: stand, fade: 0}
    - {mask: arms, states: [{clip: wave, when: {wave: true}, fade: 0}]}
)"}}),
                    testing::IsEmpty());
        puppet = Instantiate(*Template::Load("Puppet"));
        animator = puppet->Get<Animator>();
        // Advancing by no time puts the puppet into "stand" at height 1, so a test starts from a
        // settled pose.
        animator->Advance(0);
    }

    float HeightOf(std::string_view bone) const { return puppet->Find(bone)->LocalPosition().y; }

    Ref<Node> puppet;
    Ref<Animator> animator;
};

TEST_F(Animation, StatesCrossFadeAndALayerMovesOnlyItsMask) {
    animator->SetBool("move", true);
    // The fade to "run" takes 0.4 s, so after 0.2 s the legs are halfway between 1 and 3.
    animator->Advance(0.2f);
    EXPECT_NEAR(HeightOf("legs"), 2, kClose);

    animator->SetBool("wave", true);
    // The base layer's fade is now complete, which gives legs 3, while the masked layer puts the
    // arms at 7 at once.
    animator->Advance(0.2f);
    EXPECT_NEAR(HeightOf("legs"), 3, kClose);
    EXPECT_NEAR(HeightOf("arms"), 7, kClose);

    animator->SetBool("wave", false);
    animator->Advance(1);
    EXPECT_NEAR(HeightOf("arms"), 3, kClose);
}

TEST_F(Animation, AHeldClipYieldsAtOnceOnlyToAnEarlierState) {
    animator->SetInteger("jump", 2);
    animator->Advance(0.1f);
    animator->SetInteger("jump", 0);
    // The state is chosen before time moves: this advance starts at 0.1, inside the hold of 0.8,
    // so "jump" still plays although its condition has gone. The next one starts at 0.9 and lets
    // go.
    animator->Advance(0.8f);
    EXPECT_EQ(animator->CurrentClip(), "jump");
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentClip(), "stand");

    animator->SetInteger("jump", 1);
    animator->Advance(0.1f);
    // "die" belongs to a state listed before "jump", so it breaks in at 0.1 without waiting for
    // the hold.
    animator->SetBool("die", true);
    animator->Advance(0);
    EXPECT_EQ(animator->CurrentClip(), "wave");
}

TEST_F(Animation, AClipRunsAtItsPaceStaysAtItsEndAndStartsOverWhenSetAgainWithinAFrame) {
    animator->SetInteger("jump", 1);
    animator->SetFloat("pace", 2);
    // At pace 2, 0.25 s covers half of the clip, and halfway from 10 to 20 is 15.
    animator->Advance(0.25f);
    EXPECT_NEAR(HeightOf("legs"), 15, kClose);
    animator->Advance(5);
    EXPECT_NEAR(HeightOf("legs"), 20, kClose);

    // The condition is false only between two calls and no advance sees that, yet the clip must go
    // back to its start.
    animator->SetInteger("jump", 0);
    animator->SetInteger("jump", 1);
    animator->Advance(0);
    EXPECT_NEAR(HeightOf("legs"), 10, kClose);
}

TEST_F(Animation, ParametersOutliveAChangeOfControllerAndUnknownOnesAreIgnored) {
    animator->SetBool("move", true);
    animator->SetInteger("fly", 3);
    EXPECT_EQ(animator->GetInteger("fly"), 0);
    animator->SetController(AnimatorController::Load("Puppet"));
    Loop::RunFrame(0.02f);
    EXPECT_EQ(animator->CurrentClip(), "run");

    animator->SetController(nullptr);
    // Setting a parameter without a controller must do no harm.
    animator->SetBool("move", true);
    Loop::RunFrame(0.02f);
    EXPECT_EQ(animator->CurrentClip(), "");
}

TEST_F(Animation, ClipsCrossFadeDirectlyAndAMissingClipOrBoneIsLoggedOnce) {
    animator->SetEnabled(false);
    Node& bare = Node::Create("bare");
    const Ref<Node> legs = Node::Create("legs", bare);
    ClipPlayer& player = bare.Add<ClipPlayer>();
    player.Play("puppet:stand");
    player.CrossFade("puppet:run", 1);
    // Half of a one-second fade from height 1 to height 3 gives 2.
    player.Advance(0.5f);
    EXPECT_NEAR(legs->LocalPosition().y, 2, kClose);

    // Two players ask for the same missing clip, but one message is expected. The bare node has no
    // "arms", so "stand" and "run" each report that bone first.
    for (int i = 0; i < 2; ++i) Node::Create().Add<ClipPlayer>().Play("puppet:dance");
    Loop::RunFrame(0.02f);
    EXPECT_THAT(support::TakeErrors(), testing::ElementsAre(HasSubstr("\"stand\" finds no bone \"arms\""),
                                                            HasSubstr("\"run\""), HasSubstr("dance")));
}

}  // namespace
}  // namespace engine
