#include "app/window/WindowApp.h"

#include <SDL2/SDL.h>

#include <iostream>

#include "app/window/AudioOutput.h"
#include "app/window/FramePacer.h"
#include "app/window/FrameRenderer.h"
#include "app/window/GlWindow.h"
#include "app/window/InputRouter.h"
#include "app/window/NoticeOverlay.h"
#include "app/window/PngWriter.h"
#include "app/window/UrlOpener.h"
#include "app/window/WindowFontMetrics.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshWorld.h"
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

// What the window tells the player: every log line on standard error, and errors (a save that
// could not be read, a data folder that cannot be written) on screen as well.
engine::EngineOptions WithNotices(engine::EngineOptions eo, std::shared_ptr<NoticeOverlay> notices) {
    eo.logSink = [given = eo.logSink, notices](engine::LogLevel level, const std::string& line) {
        if (given) {
            given(level, line);
        } else {
            const char* tag = level == engine::LogLevel::Error     ? "error: "
                              : level == engine::LogLevel::Warning ? "warning: "
                                                                   : "";
            std::cerr << tag << line << "\n";
        }
        if (level == engine::LogLevel::Error) notices->Add(line);
    };
    return eo;
}

// One window run's frames: events in, a step of the game, a drawing out.
class WindowLoop {
public:
    WindowLoop(GlWindow& window, FrameRenderer& renderer, engine::Engine& engine, AudioOutput& audio,
               AudioPull sound, std::vector<std::shared_ptr<Overlay>> overlays, UrlOpener& opener,
               bool fixedSteps)
        : _window(window),
          _renderer(renderer),
          _engine(engine),
          _audio(audio),
          _sound(std::move(sound)),
          _overlays(std::move(overlays)),
          _router(engine, _overlays),
          _opener(opener),
          _fixedSteps(fixedSteps) {}

    // Takes the window's events; false when the player closed it.
    bool PollEvents() {
        PixelSize size = Drawable(_window);
        WindowEvents events;
        SDL_Event e;
        // A minimised game does not run, as a phone app in the background: wait for the window.
        if (_minimised && !_fixedSteps && SDL_WaitEventTimeout(&e, 200))
            _router.Handle(e, size.width, size.height, _window.PixelScale(), events);
        while (SDL_PollEvent(&e)) _router.Handle(e, size.width, size.height, _window.PixelScale(), events);
        if (events.focused && *events.focused != _focused) {
            _focused = *events.focused;
            _engine.SendApplicationFocus(_focused);
        }
        if (events.minimised && *events.minimised != _minimised) {
            _minimised = *events.minimised;
            _engine.SendApplicationPause(_minimised);
            _audio.SetPaused(_minimised);
            _pacer.Reset();
        }
        return !events.quit;
    }

    bool Paused() const { return _minimised && !_fixedSteps; }

    // Steps the game by dt; false when the game quit or the renderer could not finish starting.
    bool Step(float dt) {
        // The 3D programs are built once the first frame is on screen: it needs none of them.
        if (_shown && !_scenePrepared) {
            _scenePrepared = true;
            if (!_renderer.PrepareScene(_rendererFailure)) return false;
        }
        PublishScreen(_engine, Drawable(_window));  // the window may be resized or moved to another screen
        engine::Platform& platform = _engine.GetPlatform();
        if (_keepAwakeApplied != static_cast<int>(platform.keepAwake)) {
            _keepAwakeApplied = platform.keepAwake;
            if (platform.keepAwake)
                SDL_DisableScreenSaver();
            else
                SDL_EnableScreenSaver();
        }
        TakeSound();
        _engine.Step(dt);
        return !_engine.IsQuitting();
    }

    void Draw() { _renderer.Render(_engine, Drawable(_window), _overlays); }

    // The frame now drawn (call after Draw, before Show).
    bool Screenshot(const std::filesystem::path& file, std::string& why) {
        PixelSize size = Drawable(_window);
        return PngWriter::Write(file, size.width, size.height, FrameRenderer::ReadWindowPixels(size), why);
    }

    void Show() {
        _window.Swap();
        _shown = true;
        _opener.Reap();
        // The sound device opens once the first frame is on screen, and on a worker.
        if (_sound) _audio.OpenInBackground(std::move(_sound));
        _sound = nullptr;
    }

    // Sound is on (or known absent) from the frame after its device opened.
    void TakeSound() {
        std::string message;
        auto on = _audio.TakeOpenResult(message);
        if (!on) return;
        if (*on && _enableMixer)
            if (auto* mixer = _engine.FindSystem<engine::AudioMixer>()) mixer->SetOutputEnabled(true);
        _engine.GetLog().Info("Sound: " + message);
    }
    void EnableMixerWithSound() { _enableMixer = true; }
    // Why the renderer could not finish starting; empty while it could.
    const std::string& RendererFailure() const { return _rendererFailure; }

    // Seconds since the previous frame, after waiting for the next frame's time.
    double Pace() { return _pacer.Pace(_engine.GetPlatform().targetFrameRate); }

private:
    GlWindow& _window;
    FrameRenderer& _renderer;
    engine::Engine& _engine;
    AudioOutput& _audio;
    AudioPull _sound;  // until the device is opened
    bool _enableMixer = false;
    bool _shown = false;  // a frame is on screen
    bool _scenePrepared = false;
    std::string _rendererFailure;
    std::vector<std::shared_ptr<Overlay>> _overlays;
    InputRouter _router;
    UrlOpener& _opener;
    FramePacer _pacer;
    bool _fixedSteps;
    bool _minimised = false;
    bool _focused = true;
    int _keepAwakeApplied = -1;
};

// A scripted run: frames of exactly 1/60 s, each drawn and shown, run only when the script asks.
int RunScripted(WindowLoop& loop, engine::Engine& engine, const WindowOptions& options) {
    WindowFrames frames;
    frames.step = [&] {
        if (!loop.PollEvents()) return false;
        bool running = loop.Step(1.0f / 60.0f);
        if (running) {
            loop.Draw();
            loop.Show();
        }
        return running;
    };
    frames.screenshot = [&](const std::filesystem::path& file, std::string& why) {
        loop.Draw();
        return loop.Screenshot(file, why);
    };
    return options.script(engine, frames);
}

int RunFree(WindowLoop& loop, engine::Engine& engine, const WindowOptions& options) {
    const int framesWanted = options.frames > 0 ? options.frames : (options.screenshot.empty() ? 0 : 1);
    const bool fixedSteps = framesWanted > 0;
    // Played in real time, a frame must not wait for a navigation mesh: agents stand until it is
    // built. Fixed steps keep their frames the same whatever the worker's speed.
    engine.GetSystem<engine::NavMeshWorld>().waitForWorkerBuild = fixedSteps;
    int framesRun = 0;
    double elapsed = FramePacer::TargetPeriod(engine.GetPlatform().targetFrameRate);
    int result = kWindowOk;
    while (true) {
        if (!loop.PollEvents()) break;
        if (loop.Paused()) continue;
        float dt = fixedSteps
                       ? static_cast<float>(FramePacer::TargetPeriod(engine.GetPlatform().targetFrameRate))
                       : FramePacer::ClampFrameTime(elapsed);
        bool running = loop.Step(dt);
        ++framesRun;
        if (!running) break;
        loop.Draw();
        bool last = fixedSteps && framesRun >= framesWanted;
        if (last && !options.screenshot.empty()) {
            std::string why;
            if (!loop.Screenshot(options.screenshot, why)) {
                std::cerr << "rehearsal: could not save the screenshot: " << why << "\n";
                result = kScreenshotFailed;
            }
        }
        loop.Show();
        if (last) break;
        elapsed = loop.Pace();
    }
    return result;
}

}  // namespace

int RunWindow(const WindowOptions& options) {
    const bool fixedSteps = options.frames > 0 || !options.screenshot.empty() || options.script;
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
    renderer.SetGlRenderer(window.Renderer());

    UrlOpener opener(options.urlOpener);  // outlives the engine, whose platform calls it
    auto notices = std::make_shared<NoticeOverlay>();
    engine::Engine engine(WithNotices(options.engine, notices));
    engine.GetSystem<engine::Input>();  // first system, so input is applied before anything reads it
    engine.GetPlatform().SetUrlOpener([&](const std::string& url) {
        std::string why;
        if (!opener.Open(url, &why)) engine.GetLog().Warning("Could not open a web address: " + why);
    });
    // Labels are laid out with the font they are drawn in.
    if (renderer.Fonts().IsOpen())
        engine::FontMetrics::Install(engine, std::make_unique<WindowFontMetrics>(renderer.Fonts()));
    PublishScreen(engine, Drawable(window));
    if (options.boot && !options.boot(engine)) return kBootFailed;

    // Sound: the game's mixer, unless the caller brings its own source.
    AudioOutput audio;
    AudioPull sound;
    if (options.audio) {
        sound = [&](float* s, int frames, int channels, int rate) {
            options.audio(engine, s, frames, channels, rate);
        };
    } else {
        engine::AudioMixer& mixer = engine.GetSystem<engine::AudioMixer>();
        sound = [&mixer](float* s, int frames, int, int) { mixer.Pull(s, frames); };
    }

    std::vector<std::shared_ptr<Overlay>> overlays = options.overlays;
    overlays.push_back(notices);  // on top of everything
    WindowLoop loop(window, renderer, engine, audio, std::move(sound), overlays, opener, fixedSteps);
    if (!options.audio) loop.EnableMixerWithSound();
    int result = options.script ? RunScripted(loop, engine, options) : RunFree(loop, engine, options);
    if (!loop.RendererFailure().empty()) {
        std::cerr << "rehearsal: the renderer could not start: " << loop.RendererFailure() << "\n";
        result = kWindowUnavailable;
    }
    engine.Quit();
    audio.Close();  // before the engine and its mixer go
    if (auto* mixer = engine.FindSystem<engine::AudioMixer>()) mixer->SetOutputEnabled(false);
    return result;
}

}  // namespace app
