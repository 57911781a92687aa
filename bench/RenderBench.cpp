// Frame time of the window's renderer. It needs a display: run it under a virtual one, e.g.
//   xvfb-run -a build/bench/rehearsal_bench --benchmark_filter=Render
#ifdef REHEARSAL_HAS_WINDOW
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/window/FrameRenderer.h"
#include "app/window/GlWindow.h"
#include "engine/camera/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"

namespace {

// Draws prepared scenes into a real window and times the drawing alone. SharedGl hands out one
// window and renderer for all the benchmarks here; RenderFrames fills a new engine through
// BuildScene and BuildUi, steps it for 60 frames and then renders that same moment again and
// again, since the engine is not stepped in the loop. The benchmarks differ only in the counts
// they pass, so the gap between two results gives the cost of what was added.
struct Gl {
    app::GlWindow window;
    app::FrameRenderer renderer;
    bool ok = false;
    std::string error;
    Gl() {
        std::string fontMessage;
        // The renderer is initialised only once the window has opened, as it needs the OpenGL
        // context; ok stands for both.
        ok = window.Open("render bench", 540, 960, error, true) &&
             renderer.Init("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error, fontMessage);
    }
};

// Opened on the first call and kept until the process ends. A failed open is kept too, so each
// benchmark here then skips with the same message.
Gl& SharedGl() {
    static Gl gl;
    return gl;
}

void BuildScene(engine::Engine& engine, int shapes, int emitters, int trails) {
    auto* cam = engine.CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform().localPosition = glm::vec3(0, 12, -16);
    cam->GetTransform().LookAt(glm::vec3(0));
    cam->AddComponent<engine::Camera>();
    engine.CreateGameObject("Sun")->AddComponent<engine::Light>()->GetTransform().LookAt(
        glm::vec3(1, -1.2f, 0.4f));
    auto* ground = engine.CreateGameObject("Ground");
    ground->GetTransform().localScale = glm::vec3(4, 1, 4);
    ground->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Plane, glm::vec4(0.7f, 0.7f, 0.7f, 1));
    for (int i = 0; i < shapes; ++i) {
        auto* go = engine.CreateGameObject("Shape");
        // A spiral: each shape lies about 137.5 degrees on from the last and the radius grows with
        // the root of i, from 1.5 for shape 0 to 7.5 for shape 100, which spreads them evenly.
        float a = static_cast<float>(i) * 2.39996f, r = 1.5f + 0.6f * std::sqrt(static_cast<float>(i));
        go->GetTransform().localPosition = glm::vec3(std::cos(a) * r, 0.5f, std::sin(a) * r);
        go->GetTransform().localScale = glm::vec3(0.8f);
        // Cycles through the shape values 0 to 6 but puts 1 in place of 4, so shape 11 (11 % 7 is
        // 4) gets value 1 and still has a colour of its own.
        go->AddComponent<engine::MeshRenderer>(
            static_cast<engine::PrimitiveShape>(i % 7 == 4 ? 1 : i % 7),
            glm::vec4(0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.7f, 1));
    }
    for (int i = 0; i < emitters; ++i) {
        auto* go = engine.CreateGameObject("Fx");
        go->GetTransform().localPosition =
            glm::vec3(static_cast<float>(i % 5) * 2 - 4, 1, static_cast<float>(i / 5) * 2 - 4);
        auto* fx = go->AddComponent<engine::ParticleEmitter>();
        fx->emissionRate = 60;
        fx->spreadAngle = 60;
    }
    for (int i = 0; i < trails; ++i) {
        auto* go = engine.CreateGameObject("Trail");
        auto* t = go->AddComponent<engine::TrailRenderer>();
        t->time = 100;
        // Lays the trail down by hand, 40 points over 0.8 s on an arc of radius i + 2, so that it
        // has its length before the first frame is drawn.
        for (int k = 0; k < 40; ++k)
            t->Advance(0.02f,
                       glm::vec3(std::cos(0.1f * static_cast<float>(k)) * static_cast<float>(i + 2), 0.3f,
                                 std::sin(0.1f * static_cast<float>(k)) * static_cast<float>(i + 2)));
    }
}

// Half images (a third of them radial fills), half labels, in a grid over the screen.
void BuildUi(engine::Engine& engine, int widgets) {
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "Canvas");
    for (int i = 0; i < widgets; ++i) {
        // Five to a row, 200 apart, with rows 90 apart: widget 7 goes to x 0, y -760. At 180 by 80
        // no two widgets overlap.
        glm::vec2 at(static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 90 - 850);
        if (i % 2 == 0) {
            auto* image =
                engine::UiFactory::CreateImage(engine, "Image", &canvas->GetGameObject(), {180, 80}, at);
            // i is even here, so this takes the multiples of 6: 0, 6, 12 and so on.
            if (i % 3 == 0) {
                image->type = engine::Image::Type::Filled;
                image->fillAmount = 0.6f;
            }
        } else {
            engine::UiFactory::CreateLabel(engine, "Label", &canvas->GetGameObject(),
                                           "Score <b>" + std::to_string(i * 37) + "</b>", {180, 80}, at);
        }
    }
}

void RenderFrames(benchmark::State& state, int shapes, int emitters, int trails, int widgets = 0) {
    Gl& gl = SharedGl();
    if (!gl.ok) {
        state.SkipWithError(("no window to render into (run under xvfb-run): " + gl.error).c_str());
        return;
    }
    engine::Engine engine;
    BuildScene(engine, shapes, emitters, trails);
    BuildUi(engine, widgets);
    engine.StepFrames(60);  // particles up to their steady count
    app::PixelSize size;
    gl.window.DrawableSize(size.width, size.height);
    for (auto _ : state) {
        app::FrameStats stats = gl.renderer.Render(engine, size, {});
        glFinish();  // the frame is only done once the (software) GPU has drawn it
        benchmark::DoNotOptimize(stats);
    }
    state.counters["shapes"] = shapes;
    state.counters["widgets"] = widgets;
}

void BM_RenderShapes(benchmark::State& state) {
    // With 0 shapes only the ground and an empty canvas remain, which gives the base cost to
    // subtract from the run with 200.
    RenderFrames(state, static_cast<int>(state.range(0)), 0, 0);
}
BENCHMARK(BM_RenderShapes)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RenderShapesParticlesTrails(benchmark::State& state) {
    RenderFrames(state, 200, 20, 10);
}
BENCHMARK(BM_RenderShapesParticlesTrails)->Unit(benchmark::kMillisecond);

void BM_RenderShapesAndUi(benchmark::State& state) {
    RenderFrames(state, 200, 0, 0, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderShapesAndUi)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
