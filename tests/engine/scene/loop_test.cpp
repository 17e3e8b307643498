/*
 * Runs the loop frame by frame and compares the callbacks that came with an expected line of
 * words. Probes append their words to one shared string, and Frames hands that string over and
 * empties it, so an expectation sees only what happened since the last one. Spawn empties it too,
 * which drops the words that creating a node gives rise to. Actions hung on a word let a test
 * destroy, cancel or throw from inside a callback.
 */
#include "engine/scene/loop.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/component.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

/// What the probes have been through, as "name.callback" words.
std::string trace;

// With a count of 0 no frame runs, and the words gathered so far are still taken.
std::string Frames(int count, float seconds = Time::kFixedStep) {
    while (count-- > 0) Loop::RunFrame(seconds);
    return std::exchange(trace, {});
}

class Probe : public Component {
public:
    // Actions by callback word. Note writes the word before it runs the action, so the word is in
    // the trace even when the action throws.
    std::map<std::string, std::function<void()>> on;

    void Note(const std::string& what) {
        trace += Host().name + "." + what + " ";
        // Asking first matters, since on[what] alone would insert an empty function, and calling
        // that throws.
        if (on.contains(what)) on[what]();
    }
    void Ring() { Note("ring"); }

    Routine Inner() {
        co_await Wait::Seconds(0.04f);
        Note("inner");
    }

    Routine Outer() {
        Note("first");
        co_await Wait::Frame();
        Note("second");
        co_await Inner();
        Note("last");
    }
};

class LoudProbe final : public Probe {
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachStep() override { Note("step"); }
    void EachFrame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void WhenQuitting() override { Note("quit"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }
};

template <class T = LoudProbe>
T& Spawn(const std::string& name, Ref<Node> parent = {}) {
    T& probe = Node::Create(name, parent).Add<T>();
    trace.clear();
    return probe;
}

TEST(Loop, CallbacksComeInOrderAndFixedStepsFollowGameTime) {
    // The trace is global and may still hold words from an earlier test.
    trace.clear();
    Node& node = Node::Create("a");
    node.SetActive(false);
    node.Add<LoudProbe>();
    // A component added to an inactive node gets no callback at all, not even the one for its
    // creation.
    EXPECT_EQ(Frames(1), "");

    node.SetActive(true);
    // 0.05 seconds hold two fixed steps of 0.02 and leave 0.01, which joins the next frame's 0.01
    // to make one more step.
    EXPECT_EQ(Frames(1, 0.05f), "a.created a.enabled a.started a.step a.step a.frame a.after ");
    EXPECT_EQ(Frames(1, 0.01f), "a.step a.frame a.after ");
    // At scale 0 a whole second adds no game time, so there are no steps, but the frame callbacks
    // still come.
    Time::SetScale(0);
    EXPECT_EQ(Frames(1, 1), "a.frame a.after ");

    Loop::Shutdown();
    EXPECT_EQ(trace, "a.quit a.disabled a.destroyed ");
    EXPECT_EQ(Node::LiveCount(), 0);
}

TEST(Loop, ALateStarterTakesItsPlaceInCreationOrderAndTheShortLivedNeverStart) {
    auto& late = Spawn("late");
    late.SetEnabled(false);
    Spawn("b");
    Spawn("brief").Host().Destroy();
    // Frames of zero length keep fixed steps out of the trace. The destroyed probe is let go only
    // at the end of the frame, without having started.
    EXPECT_EQ(Frames(1, 0), "b.started b.frame b.after brief.disabled brief.destroyed ");

    late.SetEnabled(true);
    // Although b started a frame earlier, late was created first and so goes first.
    EXPECT_EQ(Frames(1, 0), "late.enabled late.started late.frame b.frame late.after b.after ");
}

TEST(Loop, ANodeMayDestroyItselfAndOthersFromItsCallbacks) {
    auto& parent = Spawn("parent");
    auto& child = Spawn("child", parent.Host());
    const Ref<Node> other = Spawn<Probe>("other").Host();
    const Ref<Node> rescued = Node::Create("rescued", parent.Host());
    const Ref<Probe> watch = child;
    Frames(1);

    // This ring is missing from the expected trace, because the child leaves with its parent
    // before the call is run.
    child.After(0, &Probe::Ring);
    parent.on["frame"] = [&] {
        parent.Host().Destroy();
        // Destroying takes effect at the end of the frame, so a child moved out before then
        // survives its old parent.
        rescued->SetParent({});
        EXPECT_TRUE(watch && watch->IsLeaving());
    };
    child.on["destroyed"] = [&] {
        // Destroying a node that is already going is harmless and adds no second round of
        // callbacks.
        child.Host().Destroy();
        other->Destroy();
    };
    EXPECT_EQ(Frames(2, 0), "parent.frame parent.disabled parent.destroyed child.disabled child.destroyed ");
    EXPECT_FALSE(watch || other);
    EXPECT_TRUE(rescued);
}

TEST(Loop, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    auto& failing = Spawn("inner", Node::Create("outer"));
    Spawn("next");
    Frames(1);
    // Using an empty Ref throws. The probe still gets its later callbacks, as inner.after shows.
    failing.on["frame"] = [] { Ref<Node>()->Destroy(); };

    EXPECT_EQ(Frames(1, 0), "inner.frame next.frame inner.after next.after ");
    EXPECT_TRUE(support::TakeError("Used a missing engine::Node (in outer/inner)"));
}

TEST(DelayedCalls, RunOnGameTimeAlsoWhenInactiveUntilCancelled) {
    auto& probe = Spawn<Probe>("a");
    probe.Host().SetActive(false);
    probe.After(0.5f, &Probe::Ring);
    probe.After(0.5f, &Probe::Ring);
    // 24 frames of 0.02 reach 0.48 seconds and the 25th reaches 0.5. The two calls to the same
    // method are kept apart and both ring.
    EXPECT_EQ(Frames(24), "");
    EXPECT_EQ(Frames(1), "a.ring a.ring ");

    probe.Repeat(0, 0.1f, &Probe::Ring);
    Time::SetScale(0);
    EXPECT_EQ(Frames(10), "");
    Time::SetScale(1);
    // Ten frames make 0.2 seconds, with rings at 0, 0.1 and 0.2.
    EXPECT_EQ(Frames(10), "a.ring a.ring a.ring ");

    probe.After(0.1f, &Probe::Ring);
    // One cancel ends both the repeating and the single call, so the first ring is the last.
    probe.on["ring"] = [&] { probe.Cancel(&Probe::Ring); };
    EXPECT_EQ(Frames(50), "a.ring ");
    EXPECT_FALSE(probe.IsPending(&Probe::Ring));
}

TEST(Routines, StartAtOnceAndAwaitEachOther) {
    auto& probe = Spawn<Probe>("a");
    const RoutineId id = probe.StartRoutine(probe.Outer());
    EXPECT_EQ(Frames(0), "a.first ");
    EXPECT_EQ(Frames(2), "a.second ");
    // Inner begins to wait in the first frame and is done two frames of 0.02 later. Outer goes on
    // in that same frame.
    EXPECT_EQ(Frames(1), "a.inner a.last ");
    EXPECT_FALSE(probe.IsRoutineRunning(id));
}

TEST(Routines, EndWhenStoppedFromWithinWhenTheHostDiesOrOnAnError) {
    auto& stopping = Spawn<Probe>("stopping");
    auto& dying = Spawn<Probe>("dying");
    auto& failing = Spawn<Probe>("failing");
    stopping.on["second"] = [&] { stopping.StopAllRoutines(); };
    dying.on["second"] = [&] { dying.Remove(); };
    failing.on["inner"] = [] { throw Error("broken"); };
    for (Probe* probe : {&stopping, &dying, &failing}) probe->StartRoutine(probe->Outer());
    // This takes the words first and second away, and with the second one two of the three
    // routines end.
    Frames(1);

    // The error thrown in Inner ends the awaiting Outer as well, so failing.last never comes.
    EXPECT_EQ(Frames(10), "failing.inner ");
    EXPECT_TRUE(support::TakeError("broken (in failing)"));
}

TEST(Nodes, KeepTheirPlaceInTheWorldWhenReparentedAndAreFoundByPath) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPose({10, 0, 0}, Euler({0, 90, 0}), Vec3(2));
    Node& child = Node::Create("child");
    Node& leaf = Node::Create("leaf", child);
    child.SetParent(parent);
    // The child stays at the world's origin, 10 to the left of the parent. Undoing the quarter
    // turn makes that 10 along -z, and the scale of 2 halves it to 5.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, -5)), 1e-4f);
    EXPECT_LT(glm::length(leaf.Position()), 1e-4f);

    // The stamp of a node changes when an ancestor moves, though its own local pose does not.
    const uint32_t stamp = leaf.MoveStamp();
    parent.SetPosition({10, 3, 0});
    EXPECT_NE(leaf.MoveStamp(), stamp);
    EXPECT_FLOAT_EQ(leaf.Position().y, 3);

    EXPECT_EQ(Node::FindInScene("child/leaf"), &leaf);
    child.SetActive(false);
    // A search of the scene passes over inactive nodes, while a search from a given node finds
    // them.
    EXPECT_FALSE(Node::FindInScene("leaf"));
    EXPECT_EQ(parent.Find("child/leaf"), &leaf);
    // A node under its own descendant would close a circle.
    EXPECT_THROW(parent.SetParent(leaf), Error);
}

}  // namespace
}  // namespace engine
