/*
 * Times one fixed step in which 100 or 200 walkers push towards the middle of a floor. They first
 * gather for 300 untimed steps, so that the timed ones meet a packed crowd and not walkers on
 * their way.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.hpp"
#include "engine/scene/loop.hpp"
#include "support/bodies.hpp"

namespace {

using namespace engine;

/// One fixed step of capsules that all press towards one point.
void PhysicsStep(benchmark::State& state) {
    support::AddBox("floor", {0, -0.5f, 0}, {100, 1, 100});
    std::vector<Ref<RigidBody>> crowd;
    for (int i = 0; i < state.range(0); ++i) {
        // Turns of 137.5 degrees and a square root spread the walkers evenly: the first stands 1
        // from the middle, the hundredth 10.
        crowd.push_back(support::AddWalker("walker", Euler({0, i * 137.5f, 0}) * kForward * std::sqrt(i + 1.f)));
    }
    const auto step = [&] {
        for (const auto& body : crowd) {
            // Divided by the step's length, the missing velocity becomes the acceleration that
            // makes it up in one step: a walker at rest gets a speed of 2 towards the middle.
            body->AddAcceleration((Normalized(-body->Host().Position()) * 2.f - body->velocity) / Time::kFixedStep);
        }
        Loop::RunFrame(Time::kFixedStep);
    };
    for (int gathering = 0; gathering < 300; ++gathering) step();
    for ([[maybe_unused]] auto _ : state) step();
    Loop::Shutdown();
}

BENCHMARK(PhysicsStep)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
