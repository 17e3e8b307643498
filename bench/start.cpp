#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/display/display.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/node.hpp"
#include "main/boot.hpp"
#include "scratch_data.hpp"

namespace {

using engine::Loop;
using Clock = std::chrono::steady_clock;

constexpr int kMostFrames = 10000;

/// Starts the game as the executable does, drawing every frame at its frame rate, until the title has been drawn.
void RunToTheTitle() {
    engine::Display::Instance().Open(engine::Backend::Offscreen, "Nightreap");
    nightreap::Boot();
    for (int frame = 0; !engine::Node::FindInScene("StartWindow"); ++frame) {
        if (frame == kMostFrames) throw engine::Error("The title never came");
        const auto length = Clock::duration(std::chrono::seconds(1)) / Loop::TargetFrameRate();
        const Clock::time_point next = Clock::now() + length;
        Loop::RunFrame(std::chrono::duration<float>(length).count());
        std::this_thread::sleep_until(next);
    }
}

void Start(benchmark::State& state) {
    const ScratchData data;
    // The first start copies the packaged files.
    RunToTheTitle();
    for (auto _ : state) {
        state.PauseTiming();
        Loop::Shutdown();
        state.ResumeTiming();
        RunToTheTitle();
    }
}

BENCHMARK(Start)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
