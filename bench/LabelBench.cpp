// What a frame of the UI costs to lay out: 1000 labels that did not change since the last frame,
// each asked for its layout as the renderer does every frame.
#include <benchmark/benchmark.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

namespace {

void BM_LayOutUnchangedLabels(benchmark::State& state) {
    engine::Engine e;
    auto* canvas = engine::UiFactory::CreateCanvas(e, "Canvas");
    std::vector<engine::Label*> labels;
    for (int i = 0; i < state.range(0); ++i)
        labels.push_back(engine::UiFactory::CreateLabel(e, "L", &canvas->GetGameObject(),
                                                        "<b>Level " + std::to_string(i) + "</b> 1,250 coins",
                                                        {300, 60}));
    for (auto _ : state)
        for (auto* l : labels) benchmark::DoNotOptimize(l->LayOut().glyphs.size());
}
BENCHMARK(BM_LayOutUnchangedLabels)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
