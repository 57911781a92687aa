// The rehearsal executable: the window when a display is available, else the headless runner.
#include <cstdlib>
#include <iostream>

#include "app/headless/ExitStatus.h"
#include "app/headless/HeadlessRunner.h"
#include "content/Boot.h"
#ifdef REHEARSAL_HAS_WINDOW
#include "app/headless/RunSetup.h"
#include "app/headless/ScriptSession.h"
#include "app/window/SandboxAdOverlay.h"
#include "app/window/WindowApp.h"
#endif

namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

#ifdef REHEARSAL_HAS_WINDOW
// The game in the window, with the same start-up and script as a headless run. Returns
// app::kWindowUnavailable when no window could be opened.
int RunInWindow(const app::RunnerOptions& options) {
    app::ScriptFile file;
    std::optional<app::ScriptReader> script;
    if (options.script) {
        if (int status = file.Open(*options.script, std::cerr)) return status;
        script.emplace(file.Stream());
    }
    app::WindowOptions w;
    w.engine = app::MakeEngineOptions(options, app::StandardErrorSink(std::cerr));
    if (options.screenshot) w.screenshot = *options.screenshot;
    w.frames = options.frames;
    w.overlays.push_back(std::make_shared<app::SandboxAdOverlay>());
    int startStatus = app::ExitStatus::Ok;
    w.boot = [&](engine::Engine& e) {
        const bool manualClock = script.has_value();
        startStatus = app::PrepareRun(e, options, manualClock, std::cerr);
        if (!startStatus && script)
            startStatus = app::ScriptSession::ApplyOpeningSdkCommands(e, *script, std::cerr);
        if (startStatus) return false;
        content::BootResult r = content::Boot(e);
        for (auto& m : r.errors) std::cerr << "rehearsal: " << m << "\n";
        if (!r.ok) startStatus = app::ExitStatus::StartFailed;
        return r.ok;
    };
    if (script) {
        w.script = [&](engine::Engine& e, const app::WindowFrames& frames) {
            app::ScriptSession session(e, app::ScriptHost{frames.step, frames.screenshot}, std::cout);
            if (int status = session.AwaitGame(std::cerr)) return status;
            return session.Run(*script, std::cerr);
        };
    }
    int rc = app::RunWindow(w);
    return rc == app::kBootFailed ? startStatus : rc;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::ParseOptions(args, error);
    if (!options) {
        std::cerr << "rehearsal: " << error << "\n" << app::UsageText();
        return app::ExitStatus::BadCommand;
    }
    if (options->help) {
        std::cout << app::UsageText();
        return 0;
    }
#ifdef REHEARSAL_HAS_WINDOW
    if (!options->headless && (HasDisplay() || options->screenshot)) {
        int rc = RunInWindow(*options);
        if (rc != app::kWindowUnavailable || options->screenshot) return rc;
        std::cerr << "rehearsal: no window could be opened; running headless\n";
    }
#else
    if (!options->headless && options->screenshot) {
        std::cerr << "rehearsal: this build has no window, so it cannot take screenshots\n";
        return 2;
    }
#endif
    app::HeadlessRunner runner(*options, std::cout, std::cerr);
    return runner.Run();
}
