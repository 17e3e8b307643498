/*
 * Moves triggers by fixed strides and compares the entries and exits that a Witness wrote down, in
 * order, with an expected string. Loop::RunFor drives the steps, and Take hands over the record
 * and empties it, so each check sees only what happened since the last.
 */
#include <gtest/gtest.h>

#include "engine/scene/loop.hpp"
#include "support/bodies.hpp"

namespace engine {
namespace {

using support::AddBox;
using support::AddWalker;

/// Writes down whom its node meets, and moves it by `stride` in each step.
class Witness final : public Component {
public:
    Vec3 stride;

    std::string Take() { return std::exchange(seen_, ""); }

private:
    void EachStep() override { Host().Translate(stride); }
    void WhenEntered(Collider& other) override { seen_ += "+" + other.Host().name; }
    void WhenExited(Collider& other) override { seen_ += "-" + other.Host().name; }

    std::string seen_;
};

Witness& AddTrigger(const std::string& name, Vec3 position, Vec3 stride = {}) {
    BoxCollider& box = AddBox(name, position, Vec3(0.1f));
    box.SetTrigger(true);
    auto& witness = box.Host().Add<Witness>();
    witness.stride = stride;
    return witness;
}

Witness& AddBullet(Vec3 position, Vec3 stride) {
    Witness& bullet = AddTrigger("bullet", position, stride);
    // A trigger without a body meets only bodies, so the bullet needs one to notice plain walls
    // and mines. Being kinematic, it is moved by its stride alone.
    bullet.Host().Add<RigidBody>().isKinematic = true;
    return bullet;
}

TEST(Triggers, AFastOnePassesThroughNothingUnnoticed) {
    // The bullet stops at 3, 6, 9 and so on, while the targets stand midway between stops at 4.5,
    // 10.5 and 16.5. No stop touches them, so they can only be found along the path. The
    // bystander's surface is 0.5 to the side.
    Witness& target = AddWalker("target", {4.5f, 0, 0}).Host().Add<Witness>();
    AddWalker("bystander", {4.5f, 0, 0.9f});
    AddBox("wall", {10.5f, 1, 0}, {0.1f, 2, 10});
    AddTrigger("mine", {16.5f, 1, 0});
    Witness& bullet = AddBullet({0, 1, 0}, {3, 0, 0});
    Loop::RunFor(0.2f);
    EXPECT_EQ(bullet.Take(), "+target-target+wall-wall+mine-mine");
    EXPECT_EQ(target.Take(), "+bullet-bullet");
}

TEST(Triggers, AnOverlapAtTheStartCountsAsEntering) {
    AddWalker("target", {});
    Witness& pointBlank = AddBullet({0, 1, 0}, {3, 0, 0});
    // A single step is enough to report the entry, although the bullet ends that step well past
    // the target.
    Loop::RunFor(0.02f);
    EXPECT_EQ(pointBlank.Take(), "+target");

    AddWalker("waiting", {0, 0, 9}).constraints = kPinned;
    BoxCollider& gate = AddBox("gate", {0, 1, 9}, Vec3(1));
    Witness& witness = gate.Host().Add<Witness>();
    Loop::RunFor(0.1f);
    // The box was solid while the walker stood in it and recorded nothing, so becoming a trigger
    // must itself count as entering.
    gate.SetTrigger(true);
    Loop::RunFor(0.1f);
    EXPECT_EQ(witness.Take(), "+waiting");
}

TEST(Triggers, OneWithNoBodyMeetsOnlyBodies) {
    AddBox("wall", {1, 1, 0}, Vec3(0.5f));
    RigidBody& player = AddWalker("player", {3, 0, 0});
    player.constraints = kPinned;
    // 50 steps of 0.1 carry it 5 units, through both the wall at 1 and the player at 3.
    Witness& drop = AddTrigger("drop", {0, 1, 0}, {0.1f, 0, 0});
    Loop::RunFor(1);
    EXPECT_EQ(drop.Take(), "+player-player");
}

TEST(Triggers, DisablingOrDestroyingSendsNoExit) {
    Node& disabled = AddWalker("disabled", {}).Host();
    Node& destroyed = AddWalker("destroyed", {0, 0, 5}).Host();
    BoxCollider& area = AddBox("area", {}, Vec3(20));
    area.SetTrigger(true);
    Witness& witness = area.Host().Add<Witness>();
    Loop::RunFor(0.1f);
    disabled.Get<Collider>()->SetEnabled(false);
    destroyed.Destroy();
    Loop::RunFor(0.1f);
    EXPECT_EQ(witness.Take(), "+disabled+destroyed");

    // No exit was sent when it was disabled, yet coming back must count as a new entry.
    disabled.Get<Collider>()->SetEnabled(true);
    Loop::RunFor(0.1f);
    EXPECT_EQ(witness.Take(), "+disabled");
}

}  // namespace
}  // namespace engine
