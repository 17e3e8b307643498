/*
 * Times a frame over 10,000 nodes whose component does no work of its own, and the making of a
 * 200-node tree from a template. Both use `Idler`, which has only fields to fill and is registered
 * so that the template can find its class by name.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/fields.hpp"
#include "engine/scene/loop.hpp"
#include "engine/scene/template.hpp"

namespace engine {
namespace {

class Idler final : public Component {
public:
    std::string text;
    Ref<Node> target;

    void Describe(Fields& field) override {
        field("text", text);
        field("target", target);
    }
};

REGISTER_COMPONENT(Idler);

void IdleNodes(benchmark::State& state) {
    for (int i = 0; i < state.range(0); ++i) Node::Create("idle").Add<Idler>();
    // Lets the new nodes get through their first frames before the clock starts.
    Loop::RunFor(0.1f);
    for (auto _ : state) Loop::RunFrame(0.02f);
    Loop::Shutdown();
}

void InstantiateNodes(benchmark::State& state) {
    Template source;
    for (int i = 0; i < state.range(0); ++i) {
        // Node 0 is the root. Nodes 1 to 4 hang from it, 5 to 9 from node 1 and so on, so a parent
        // comes before its children.
        source.nodes.push_back({.name = "node", .parent = i == 0 ? -1 : i / 5});
        source.components.push_back({ComponentClass::Named("Idler"), i, true, {{"text", "caption"}, {"target"}}});
    }
    for (auto _ : state) {
        Node& root = Instantiate(source);
        state.PauseTiming();
        root.Destroy();
        // Runs a frame after the destruction with the clock stopped, so that clearing up is not
        // charged to the next round.
        Loop::RunFrame(0.02f);
        state.ResumeTiming();
    }
    Loop::Shutdown();
}

BENCHMARK(IdleNodes)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(InstantiateNodes)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
