#include <benchmark/benchmark.h>

#include "engine/display/display.hpp"
#include "engine/render/image.hpp"
#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/map_manager.hpp"
#include "log_in.hpp"
#include "scratch_data.hpp"

namespace nightreap {
namespace {

void SwitchTo(drive::Driver& driver, int cityId, int mapId) {
    SceneManager& switcher = SceneManager::Instance();
    const Shared<GameScene> before = CurrentScene();
    switcher.RequestEnterScence(cityId, mapId);
    if (!driver.WaitUntil([&] { return CurrentScene() != before && !switcher.SceneLoadingShowing(); })) {
        throw Error("Map {} did not open", mapId);
    }
}

/// From the request at home until the first map is ready to play, with its first frame drawn.
void SceneSwitch(benchmark::State& state) {
    const ScratchData data;
    drive::Driver driver;
    LogIn(driver);
    SceneManager::Instance().CurFubenLevel = FUBEN_LEVEL::NORMAL;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        SwitchTo(driver, 0, SceneManager::kHomeMapId);
        engine::Display::Instance().Capture();
        state.ResumeTiming();
        SwitchTo(driver, 1, 101);
        engine::Display::Instance().Capture();
    }
}
// Each entry costs energy.
BENCHMARK(SceneSwitch)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nightreap
