/*
 * Checks the event buses, the pointer listener, the state machine, the timers and the time
 * formats. Most tests let callbacks write into a local sum, count or log and compare it at the
 * end, so order and number both matter. Pump drives time by hand: first an engine frame, then the
 * framework's update, which the state machine and the timers wait for.
 */
#include "framework/events/events.hpp"

#include "engine/scene/loop.hpp"
#include "framework/events/base_delegate.hpp"
#include "framework/events/event_listener.hpp"
#include "framework/events/fsm_system.hpp"
#include "framework/timing/time_utils.hpp"
#include "framework/timing/timer_manager.hpp"

namespace Loomkit {
namespace {

void Pump(int frames, float seconds = 0.02f) {
    while (frames-- > 0) {
        engine::Loop::RunFrame(seconds);
        FrameRefreshManager::Instance().RunUpdate();
    }
}

TEST(Events, BusesAreApartByNameAndArgumentsAndADelegateCanBeTakenOver) {
    struct Scored : BaseDelegate<Scored, int> {};
    int sum = 0;
    const engine::Handler<int> add = [&](int value) { sum += value; };
    auto& bus = Events::Any<int>::Instance();
    bus.AddListener("hit", add);
    // A listener added twice is called twice, and RemoveListener takes out one of the two. So the
    // sum is 1 + 1, then 10, then 100 from the delegate, where SetOnlyAction leaves a single call:
    // 112.
    bus.AddListener("hit", add);
    bus.Dispatch("hit", 1);
    bus.Dispatch("miss", 1000);
    Events::Null::Instance().Dispatch("hit");
    bus.RemoveListener("hit", add);
    bus.Dispatch("hit", 10);
    bus.Clean("hit");
    bus.Dispatch("hit", 1000);

    Scored::Instance().Add(add);
    Scored::Instance().SetOnlyAction(add);
    Scored::Instance().Run(100);
    EXPECT_EQ(sum, 112);
}

TEST(EventListener, TheRightButtonHasItsOwnClickOnly) {
    std::string heard;
    auto& listener = engine::Node::Create().Add<EventListener>();
    listener.OnRightClick = [&] { heard += "right "; };
    listener.OnDown = [&] { heard += "down "; };
    EventListener::OnAfterClick() = [&] { heard += "after "; };
    // The right button reaches neither OnDown nor the shared after-click hook. The left one
    // reaches both, even with no left click handler set.
    for (const auto button : {PointerButton::Right, PointerButton::Left}) {
        listener.OnPointerDown(button);
        listener.OnPointerClick(button);
    }
    EXPECT_EQ(heard, "right down after ");
}

struct NotingState : FSMState<std::string, char> {
    using FSMState::FSMState;

    void Enter(std::string& log, char from) override { log += fmt::format("{}<{} ", StateId(), from); }
    void ReEnter(std::string& log) override { log += fmt::format("{}= ", StateId()); }
    void OnUpdate(std::string& log, float) override { log += fmt::format("{}. ", StateId()); }
    void Leave(std::string& log, char to) override { log += fmt::format("{}>{} ", StateId(), to); }
};

TEST(FSMSystem, LeavesBeforeItEntersAndUpdatesOnlyWhileStarted) {
    std::string log;
    FSMSystem<std::string, char> machine(log, '0');
    for (const char id : {'a', 'b'}) EXPECT_TRUE(machine.AddState(engine::Make<NotingState>(id)));
    // A second 'a' is refused, and so is '0', the id that stands for no state.
    for (const char id : {'a', '0'}) EXPECT_FALSE(machine.AddState(engine::Make<NotingState>(id)));

    machine.Start();
    // Changing from '0' to '0' does nothing, and the second 'a' re-enters without leaving. An
    // unknown id throws and leaves 'b' current, as its update after this shows.
    for (const char id : {'0', 'a', 'a', 'b'}) machine.ChangeState(id);
    EXPECT_THROW(machine.ChangeState('z'), engine::Error);
    Pump(1);
    machine.Stop();
    Pump(1);
    machine.ChangeState('0');
    EXPECT_EQ(log, "a<0 a= a>b b<a b. b>0 ");
}

TEST(FrameworkTimers, FireOnWholeTicksAndCatchUpOneTickAFrame) {
    auto& timers = TimerManager::Instance();
    int fired = 0;
    const int id = timers.Add([&] { ++fired; }, 0.25f, false);
    Pump(50);
    timers.Start(id);
    Pump(50);
    // Fifty frames of 0.02 s make one second. Five firings are one every 0.2 s, two whole ticks of
    // 0.1 s, where an exact 0.25 s would give four.
    EXPECT_EQ(std::exchange(fired, 0), 5);

    timers.ResetAndStart(id, 0.1f);
    Pump(1, 0.35f);
    // The long frame holds three ticks but fires one; the other two follow in later frames even
    // though no time passes in them.
    EXPECT_EQ(fired, 1);
    Pump(5, 0);
    timers.StopAll();
    Pump(50);
    EXPECT_EQ(fired, 3);
}

TEST(TimeUtils, MeasuresAndFormats) {
    EXPECT_EQ(TimeUtils::Format(3725, ETimeFormat::Hms), "01:02:05");
    EXPECT_EQ(TimeUtils::Format(3725, ETimeFormat::Ms), "02:05");
    EXPECT_EQ(TimeUtils::FormatMilliseconds(1999, ETimeFormat::S), "1");
    // The 60 holds only while the tests' clock stands still, one minute away from the given time.
    EXPECT_EQ(TimeUtils::GetSeconds(engine::DateTime{2026, 3, 10, 11, 59, 0}), 60);
    EXPECT_EQ(TimePoint(engine::DateTime{1, 1, 1}).ticks, 0);
    EXPECT_EQ(VersionUtil::GetVersion(1234), "12.3.4");
    EXPECT_EQ(VersionUtil::GetVersion(45), "0.4.5");
}

}  // namespace
}  // namespace Loomkit
