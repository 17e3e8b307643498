#include <benchmark/benchmark.h>

#include "game/base/scene/scene_manager.hpp"
#include "game/data/state/goods_list_manage.hpp"
#include "hud/core/base_window.hpp"
#include "localserver/models/goods/goods_model.hpp"
#include "log_in.hpp"
#include "scratch_data.hpp"

namespace nightreap {
namespace {

constexpr int kLevel = 30;
constexpr int kFirstGun = 40000, kGunStep = 100, kGunKinds = 12;
/// Too short for a fixed step, so that no command is answered in it.
constexpr float kInstant = 1e-6f;

/// Fills the backpack with guns, which most windows list.
void FillBackpack() {
    using namespace localserver;
    const Row& player = M("player").record();
    player.SetReal("level", kLevel);
    for (int i = 0; i < player.Int("cell_num"); ++i) {
        BaseModle::GiveGoods(kFirstGun + i % kGunKinds * kGunStep, 1 + i % 5, 1, IN_BACKPACK, 0);
    }
}

/// A window from its template to the end of its first frame, in the home hub.
void OpenWindow(benchmark::State& state, const char* name) {
    const ScratchData data;
    drive::Driver driver;
    LogIn(driver, FillBackpack);
    driver.Wait(1);
    for ([[maybe_unused]] auto run : state) {
        const Ref<BaseWindow> window = BaseWindow::ShowWindow<BaseWindow>(name);
        engine::Loop::RunFrame(kInstant);
        state.PauseTiming();
        driver.Wait(0.1f);
        window->Close();
        driver.Frame();
        state.ResumeTiming();
    }
    state.counters["items"] = double(GoodsListManage::Instance().BackPackGoodsList.size());
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* name :
         {"BagBgWindow", "WeaponWindow", "SelEquipStrenWindow", "EquipPolishWindow", "MaterialWindow", "TuJianWindow",
          "SkillWindow", "TaskWindow", "ShopWindow", "WorldMap", "DialyCheckWindow"}) {
        benchmark::RegisterBenchmark(fmt::format("OpenWindow/{}", name).c_str(), OpenWindow, name)
            ->Iterations(20)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace nightreap
