#include "app/window/WindowApp.h"

#include <SDL2/SDL.h>

#include <iostream>

#include "app/window/AudioOutput.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameRenderer.h"
#include "app/window/GlWindow.h"
#include "app/window/InputRouter.h"
#include "app/window/PngWriter.h"
#include "app/window/UrlOpener.h"
#include "app/window/WindowFontMetrics.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/ui/FontMetrics.h"

namespace app {
namespace {

PixelSize Drawable(const GlWindow& window) {
    PixelSize s;
    window.DrawableSize(s.width, s.height);
    return s;
}

void PublishScreen(engine::Engine& engine, PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    engine.GetPlatform().screenWidth = size.width;
    engine.GetPlatform().screenHeight = size.height;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    const int framesWanted = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 1);
    const bool fixedSteps = framesWanted > 0;
    GlWindow window;
    std::string error;
    if (!window.Open(options.title, options.width, options.height, error, fixedSteps)) {
        std::cerr << "rehearsal: " << error << "\n";
        return kWindowUnavailable;
    }
    FrameRenderer renderer;
    std::string fontMessage;
    if (!renderer.Init(options.fontPath, error, fontMessage)) {
        std::cerr << "rehearsal: the renderer could not start: " << error << "\n";
        return kWindowUnavailable;
    }
    if (!fontMessage.empty()) std::cerr << "rehearsal: " << fontMessage << "\n";

    UrlOpener opener(options.urlOpener);  // outlives the engine, whose platform calls it
    engine::Engine engine(options.engine);
    engine.GetSystem<engine::Input>();  // first system, so input is applied before anything reads it
    engine.GetPlatform().SetUrlOpener([&](const std::string& url) {
        std::string why;
        if (!opener.Open(url, &why)) engine.GetLog().Warning("Could not open a web address: " + why);
    });
    engine.GetLog().SetSink([](engine::LogLevel level, const std::string& line) {
        const char* tag = level == engine::LogLevel::Error     ? "error: "
                          : level == engine::LogLevel::Warning ? "warning: "
                                                               : "";
        std::cerr << tag << line << "\n";
    });
    // Labels are laid out with the font they are drawn in.
    if (renderer.Fonts().IsOpen())
        engine::FontMetrics::Install(engine, std::make_unique<WindowFontMetrics>(renderer.Fonts()));
    PublishScreen(engine, Drawable(window));
    if (options.boot && !options.boot(engine)) return kBootFailed;

    // Sound: the game's mixer, unless the caller brings its own source.
    AudioOutput audio;
    {
        std::string message;
        if (options.audio) {
            audio.Open([&](float* s, int frames, int channels,
                           int rate) { options.audio(engine, s, frames, channels, rate); },
                       message);
        } else {
            engine::AudioMixer& mixer = engine.GetSystem<engine::AudioMixer>();
            if (audio.Open([&mixer](float* s, int frames, int, int) { mixer.Pull(s, frames); }, message))
                mixer.SetOutputEnabled(true);
        }
        engine.GetLog().Info("Sound: " + message);
    }

    std::vector<std::shared_ptr<Overlay>> overlays = options.overlays;
    InputRouter router(engine, overlays);
    FramePacer pacer;
    bool minimised = false;
    bool focused = true;
    int keepAwakeApplied = -1;
    int framesRun = 0;
    double elapsed = FramePacer::TargetPeriod(engine.GetPlatform().targetFrameRate);
    int result = kWindowOk;

    while (true) {
        PixelSize size = Drawable(window);
        WindowEvents events;
        SDL_Event e;
        // A minimised game does not run, as a phone app in the background: wait for the window.
        if (minimised && !fixedSteps && SDL_WaitEventTimeout(&e, 200))
            router.Handle(e, size.width, size.height, window.PixelScale(), events);
        while (SDL_PollEvent(&e)) router.Handle(e, size.width, size.height, window.PixelScale(), events);
        if (events.focused && *events.focused != focused) {
            focused = *events.focused;
            engine.SendApplicationFocus(focused);
        }
        if (events.minimised && *events.minimised != minimised) {
            minimised = *events.minimised;
            engine.SendApplicationPause(minimised);
            audio.SetPaused(minimised);
            pacer.Reset();
        }
        if (events.quit) break;
        if (minimised && !fixedSteps) continue;
        PublishScreen(engine, Drawable(window));  // the window may be resized or moved to another screen

        engine::Platform& platform = engine.GetPlatform();
        if (keepAwakeApplied != static_cast<int>(platform.keepAwake)) {
            keepAwakeApplied = platform.keepAwake;
            if (platform.keepAwake)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
        }

        float dt = fixedSteps ? static_cast<float>(FramePacer::TargetPeriod(platform.targetFrameRate))
                              : FramePacer::ClampFrameTime(elapsed);
        engine.Step(dt);
        ++framesRun;
        if (engine.IsQuitting()) break;

        size = Drawable(window);
        renderer.Render(engine, size, overlays);
        bool last = fixedSteps && framesRun >= framesWanted;
        if (last && !options.screenshot.empty()) {
            std::string why;
            if (!PngWriter::Write(options.screenshot, size.width, size.height,
                                  FrameRenderer::ReadWindowPixels(size), why)) {
                std::cerr << "rehearsal: could not save the screenshot: " << why << "\n";
                result = kScreenshotFailed;
            }
        }
        window.Swap();
        opener.Reap();
        if (last) break;
        elapsed = pacer.Pace(engine.GetPlatform().targetFrameRate);
    }
    engine.Quit();
    audio.Close();  // before the engine and its mixer go
    if (auto* mixer = engine.FindSystem<engine::AudioMixer>()) mixer->SetOutputEnabled(false);
    return result;
}

}  // namespace app
