// The desktop front end's entry point: the game in a real window with sound, input and pacing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

class Overlay;

// The frames a scripted window run offers its script.
struct WindowFrames {
    // Runs one frame of exactly 1/60 s and shows it; false when the window was closed or the game quit.
    std::function<bool()> step;
    // Writes the current frame as a PNG; false with the reason when it could not.
    std::function<bool(const std::filesystem::path& file, std::string& why)> screenshot;
};

struct WindowOptions {
    std::string title = "Rehearsal";
    // Window size in screen units: the 1080 × 1920 portrait reference at half scale. Resizable.
    int width = 540;
    int height = 960;
    engine::EngineOptions engine;  // data folder and seed of the run; its log sink, when set, replaces
                                   // standard error (errors are also shown on screen)
    // Builds and boots the game in the fresh engine, before the first frame; false when the game
    // could not start (it has said why), which ends the run.
    std::function<bool(engine::Engine&)> boot;
    // Above 0: run this many frames (at fixed steps of the target frame time), then quit. Such a
    // bounded run may draw off screen when there is no display; an open-ended one needs a display.
    int frames = 0;
    // When set: write the last frame as a PNG (runs a single frame when frames is 0).
    std::filesystem::path screenshot;
    // When set, the script runs the frames instead of frames and screenshot: it is called once the
    // game has booted, and what it returns is the run's exit status.
    std::function<int(engine::Engine&, const WindowFrames&)> script;
    std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // A sound source instead of the engine's mixer (tests, tools): fills frames × channels interleaved
    // floats at sampleRate, on SDL's audio thread. Unset: the engine's AudioMixer plays.
    std::function<void(engine::Engine&, float* samples, int frames, int channels, int sampleRate)> audio;
    // Drawn over the game, last on top, and offered the pointer first (the sandbox ads).
    std::vector<std::shared_ptr<Overlay>> overlays;
    std::string urlOpener = "xdg-open";
};

// Exit codes of RunWindow.
constexpr int kWindowOk = 0;
constexpr int kWindowUnavailable = 1;  // no display or no OpenGL 3.3: the caller may run headless
constexpr int kScreenshotFailed = 2;
constexpr int kBootFailed = 3;

// Opens the window, boots the game and runs it until the window is closed, the game quits or the
// frame count is reached; then quits the engine (which saves). Errors go to standard error.
int RunWindow(const WindowOptions& options);

}  // namespace app
