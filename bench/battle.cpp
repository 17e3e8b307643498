/*
 * Times the game's frames without drawing while the player circles and shoots in a crowd of 100 or
 * 200 monsters. The whole setup comes before the timed loop: login, the proving ground, the
 * player's health, the crowd and the two fingers. The scratch folder must be made before the login
 * boots the game, and being declared first it is also removed last. The loop then only moves the
 * stick and runs a frame.
 */
#include <benchmark/benchmark.h>

#include "engine/io/paths.hpp"
#include "engine/io/resources.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "log_in.hpp"
#include "scratch_data.hpp"
#include "support/proving_ground.hpp"

namespace nightreap {
namespace {

constexpr int kEndlessHealth = 1'000'000'000;
constexpr int kFramesALap = 800;

/// A crowd that nothing thins out, spread evenly around the middle.
void SpawnCrowd(int count) {
    constexpr int kKinds[] = {support::kShambler, support::kRunner, support::kCrawler, support::kShambler,
                              support::kSpitter};
    for (int i = 0; i < count; ++i) {
        const auto place = static_cast<float>(i);
        // Steps of 2.4 radians, near the golden angle, keep neighbours apart, and the square root
        // gives each monster the same area. The first stands 3 from the middle, the hundredth
        // about 10.4.
        const Vec2 at = Vec2(std::cos(place * 2.4f), std::sin(place * 2.4f)) * std::sqrt(9 + place);
        support::Spawn({.kind = kKinds[i % std::size(kKinds)], .at = at, .hp = kEndlessHealth});
    }
}

/// One frame, all but drawing, in which the player runs in circles and fires at the monsters that chase and strike.
void Battle(benchmark::State& state) {
    const ScratchData data;
    drive::Driver driver;
    engine::resources::AddRoot(engine::AppDataPath() + "/../fixtures/resources");
    LogIn(driver);
    support::EnterProvingGround(driver);
    support::ThePlayer().DataVo()->SetMaxHp(kEndlessHealth);
    support::ThePlayer().DataVo()->SetHp(kEndlessHealth);
    SpawnCrowd(static_cast<int>(state.range(0)));

    const drive::Driver::Finger stick(driver.PointOn("Joystick/moveAera"));
    const drive::Driver::Finger trigger(driver.PointOn("Joystick/joystickAttack"));
    driver.Wait(3);
    int frame = 0;
    for ([[maybe_unused]] auto run : state) {
        // A lap takes 800 frames, so frame 200 is at 90 degrees and holds the stick at (0, 60).
        const float angle = glm::radians(360.f * static_cast<float>(frame++) / kFramesALap);
        stick.MoveTo(Vec2(std::cos(angle), std::sin(angle)) * 60.f);
        driver.Frame();
    }
}
BENCHMARK(Battle)->Arg(100)->Arg(200)->Iterations(2 * kFramesALap)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nightreap
