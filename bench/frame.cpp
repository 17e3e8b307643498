#include <benchmark/benchmark.h>

#include "engine/display/display.hpp"
#include "engine/render/stage.hpp"
#include "game/base/character/character.hpp"
#include "game/base/records/live_thing_vo.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "log_in.hpp"
#include "scratch_data.hpp"

namespace nightreap {
namespace {

/// Linden Street has the most scenery in view.
constexpr int kCity = 1, kMap = 101;
constexpr int kFirstKind = 1001, kKinds = 5, kToughestLevel = 80;
constexpr int kHealth = 1'000'000'000;

/// Makes the map's first wave that many monsters, too tough to thin out, and enters it.
void EnterCrowdedStreet(drive::Driver& driver, int count) {
    AreaVO& area = *MapManager::Instance().GeMapVOById(kCity, kMap)->GetAreaVO(1);
    area.monsters.clear();
    for (int kind = kFirstKind; kind < kFirstKind + kKinds; ++kind) {
        area.monsters.push_back(Make<AreaMonsterVO>(AreaMonsterVO{
            .id = kind, .level = kToughestLevel, .num = count / kKinds, .minDis = 4, .maxDis = 7, .times = 1}));
    }
    SceneManager::Instance().CurFubenLevel = FUBEN_LEVEL::NORMAL;
    SceneManager::Instance().RequestEnterScence(kCity, kMap);
    driver.Await("Joystick");
    LiveThingVo& player = *CurrentScene()->Player->DataVo();
    player.SetMaxHp(kHealth);
    player.SetHp(kHealth);
    driver.Wait(4);
}

/// A whole frame, drawn to its last pixel, in which the player fires into the crowd that closes in.
void Frame(benchmark::State& state) {
    const ScratchData data;
    drive::Driver driver;
    LogIn(driver);
    EnterCrowdedStreet(driver, static_cast<int>(state.range(0)));
    const drive::Driver::Finger trigger(driver.PointOn("Joystick/joystickAttack"));
    engine::Display::Instance().Open(engine::Backend::Offscreen, "Nightreap");
    driver.Wait(1);

    engine::DrawCounts most;
    for ([[maybe_unused]] auto run : state) {
        driver.Frame();
        const engine::DrawCounts& counts = engine::Stage::Instance().LastCounts();
        most = {std::max(most.calls, counts.calls), std::max(most.triangles, counts.triangles)};
    }
    state.counters["drawCalls"] = most.calls;
    state.counters["triangles"] = most.triangles;
    state.counters["monsters"] = static_cast<double>(CurrentScene()->MonsterDic.size());
}
BENCHMARK(Frame)->Arg(30)->Iterations(250)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nightreap
