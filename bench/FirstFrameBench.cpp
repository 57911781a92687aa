// The first frame on screen and the memory of the window, the game's beside a bare SDL window with
// an OpenGL context (what the platform alone costs), measured in one run. Needs a display
// (xvfb-run); without one these benchmarks report an error and skip.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "ChildRun.h"
#include "app/window/Gl.h"
#include "app/window/WindowApp.h"
#include "content/Boot.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// When a window's frames were first shown, in seconds from its start: any frame, and one with
// something of the game's own on it (the bare window's first frame is both).
struct Shown {
    double first = -1;
    double logo = -1;
};

// One triangle through the simplest program there is: what compiling and drawing any shader at all
// costs on this driver (a software rasteriser loads its compiler for it).
struct Triangle {
    GLuint program = 0, vao = 0;

    GLuint Stage(GLenum kind, const char* source) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        return shader;
    }
    void Build() {
        program = glCreateProgram();
        GLuint vs = Stage(GL_VERTEX_SHADER,
                          "#version 330 core\nvoid main() { float x = float(gl_VertexID) * 0.5 - 0.5; "
                          "gl_Position = vec4(x, gl_VertexID == 1 ? 0.5 : -0.5, 0, 1); }");
        GLuint fs = Stage(GL_FRAGMENT_SHADER,
                          "#version 330 core\nout vec4 c; void main() { c = vec4(1, 0.5, 0, 1); }");
        glLinkProgram(program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        glGenVertexArrays(1, &vao);
    }
    void Draw() const {
        glUseProgram(program);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    ~Triangle() {
        if (vao) glDeleteVertexArrays(1, &vao);
        if (program) glDeleteProgram(program);
    }
};

// A bare window: the context the game asks for, one cleared frame shown; then frames more of them,
// each with one triangle when asked.
bool BareWindowDrawing(int frames, Shown* shown, bool triangle) {
    const auto start = Clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    const bool ok = context != nullptr;
    {
        Triangle shape;
        for (int i = 0; ok && i < frames; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            glClearColor(0.1f, 0.2f, 0.3f, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (triangle && i == 1) shape.Build();
            if (triangle && i >= 1) shape.Draw();
            SDL_GL_SwapWindow(window);
            if (i == 0)
                shown->first = shown->logo = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

bool BareWindow(int frames, Shown* shown) {
    return BareWindowDrawing(frames, shown, false);
}

bool BareWindowWithATriangle(int frames, Shown* shown) {
    return BareWindowDrawing(frames, shown, true);
}

// The game as a player starts it (a fresh data folder: the first run), for frames frames, and at
// least until the logo scene is on screen.
bool GameWindow(int frames, Shown* shown) {
    const fs::path dir = fs::temp_directory_path() / ("rehearsal-first-frame-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const auto start = Clock::now();
    app::WindowOptions options;
    options.engine.dataDir = dir;
    options.boot = [](engine::Engine& e) { return content::Boot(e).ok; };
    options.script = [&](engine::Engine& e, const app::WindowFrames& f) {
        for (int i = 0; i < std::max(frames, 120) && (i < frames || shown->logo < 0); ++i) {
            if (!f.step()) return app::kWindowOk;
            const double now = std::chrono::duration<double>(Clock::now() - start).count();
            if (i == 0) shown->first = now;
            if (shown->logo < 0 && e.GetActiveScene() && e.GetActiveScene()->GetName() == "Logo")
                shown->logo = now;
        }
        return app::kWindowOk;
    };
    const int rc = app::RunWindow(options);
    fs::remove_all(dir);
    return rc == app::kWindowOk;
}

// Each run in a child process of its own.
bool InChild(bool (*run)(int, Shown*), int frames, Shown& shown, long& peakKb) {
    bench::ChildResult<Shown> result;
    const bool ok = bench::InChild<Shown>([&](Shown& out) { return run(frames, &out); }, result);
    shown = result.out;
    peakKb = result.peakKb;
    return ok;
}

// One iteration: the bare window's first frame, then the game's; the time reported is the game's
// lead over the bare window, and logoMs when the logo scene was first on screen.
void BM_FirstFrameGameBesideBareWindow(benchmark::State& state) {
    double bareSum = 0, gameSum = 0, logoSum = 0;
    for (auto _ : state) {
        Shown bare, game;
        long kb = 0;
        if (!InChild(BareWindow, 1, bare, kb) || !InChild(GameWindow, 1, game, kb)) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            return;
        }
        bareSum += bare.first;
        gameSum += game.first;
        logoSum += game.logo;
        state.SetIterationTime(game.first - bare.first);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bareMs"] = bareSum / n * 1e3;
    state.counters["gameMs"] = gameSum / n * 1e3;
    state.counters["logoMs"] = logoSum / n * 1e3;
}
BENCHMARK(BM_FirstFrameGameBesideBareWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Peak resident memory after ten seconds of frames: the game's window beside the bare window's,
// and beside a bare window that draws one triangle with one shader.
void BM_PeakRssGameBesideBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        Shown first;
        long bareKb = 0, triangleKb = 0, gameKb = 0;
        if (!InChild(BareWindow, 600, first, bareKb) ||
            !InChild(BareWindowWithATriangle, 600, first, triangleKb) ||
            !InChild(GameWindow, 600, first, gameKb)) {
            state.SkipWithError("no window could be opened (run under xvfb-run)");
            return;
        }
        state.counters["bareMB"] = static_cast<double>(bareKb) / 1024;
        state.counters["gameMB"] = static_cast<double>(gameKb) / 1024;
        state.counters["gameShareMB"] = static_cast<double>(gameKb - bareKb) / 1024;
        // The share beyond what drawing anything at all costs on this driver.
        state.counters["oneShaderMB"] = static_cast<double>(triangleKb) / 1024;
        state.counters["gameShareOverOneShaderMB"] = static_cast<double>(gameKb - triangleKb) / 1024;
    }
}
BENCHMARK(BM_PeakRssGameBesideBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
