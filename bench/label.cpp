#include "engine/ui/widgets/label.hpp"

#include <benchmark/benchmark.h>

#include "engine/scene/loop.hpp"

namespace engine::ui {
namespace {

/// A name of that many letters from a server, in a ranking row's box.
void LabelWithALongName(benchmark::State& state) {
    const std::string name(state.range(0), 'W');
    auto& label = Node::Create().Add<Label>();
    label.SetSize({232, 30});
    for (auto _ : state) {
        label.SetText(name);
        benchmark::DoNotOptimize(label.PrintedSize());
        label.SetText("");
        benchmark::DoNotOptimize(label.PrintedSize());
    }
    Loop::Shutdown();
}

BENCHMARK(LabelWithALongName)->Arg(30)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine::ui
