// Runs a script's commands against a running game. The commands are one table (name, usage,
// handler); the frames themselves are run by the host, headless or the window.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/headless/FrameTimes.h"
#include "app/headless/ScriptReader.h"
#include "engine/core/Engine.h"

namespace app {

struct ScriptHost {
    // Runs one frame; false when the run has ended (the window was closed).
    std::function<bool()> stepFrame;
    // Writes the current frame as a PNG; unset where nothing is drawn (headless).
    std::function<bool(const std::filesystem::path& file, std::string& why)> screenshot;
};

class ScriptSession {
public:
    using Words = ScriptReader::Words;
    static constexpr double FramesPerSecond = 60.0;
    // A run of frames longer than a year of game time is surely a typo, and far longer would not
    // even fit a frame count.
    static constexpr double MaxRunSeconds = 366.0 * 24 * 3600;

    ScriptSession(engine::Engine& engine, ScriptHost host, std::ostream& out);

    // Runs frames until the game manager exists and the save is loaded or created (after the
    // logo), where every script starts; StartFailed when that takes over 30 s of game time.
    int AwaitGame(std::ostream& err);
    // Runs every command; returns the exit status, having said on err which line failed and why.
    int Run(ScriptReader& script, std::ostream& err);
    // Applies the script's opening sdk commands, before start-up asks the sandboxes anything.
    static int ApplyOpeningSdkCommands(engine::Engine& engine, ScriptReader& script, std::ostream& err);
    // One command; Ok to go on, Quit to end the script, else a failure status with error set.
    int Execute(const Words& words, std::string& error);
    static constexpr int Quit = -1;

private:
    using Handler = int (ScriptSession::*)(const Words&, std::string&);
    struct Command {
        const char* name;
        const char* usage;
        Handler handler;
    };
    static const std::vector<Command>& Commands();
    static const std::vector<Command>& PrintCommands();
    // The usage of the command being run, as the error; returns BadCommand.
    int Usage(std::string& error) const;

    void StepFrames(long frames);
    int Frames(const Words& w, std::string& error);
    int Wait(const Words& w, std::string& error);
    int Until(const Words& w, std::string& error);
    int Tap(const Words& w, std::string& error);
    int Open(const Words& w, std::string& error);
    int Taps(const Words& w, std::string& error);
    int Skill(const Words& w, std::string& error);
    int Clock(const Words& w, std::string& error);
    int Background(const Words& w, std::string& error);
    int Foreground(const Words& w, std::string& error);
    int QuitGame(const Words& w, std::string& error);
    int Sdk(const Words& w, std::string& error);
    int Debug(const Words& w, std::string& error);
    int Screenshot(const Words& w, std::string& error);
    int Print(const Words& w, std::string& error);
    int Stick(const Words& w, std::string& error);
    int Type(const Words& w, std::string& error);
    int PrintSave(const Words& w, std::string& error);
    int PrintData(const Words& w, std::string& error);
    int PrintPref(const Words& w, std::string& error);
    int PrintScene(const Words& w, std::string& error);
    int PrintEvents(const Words& w, std::string& error);
    int PrintNotifications(const Words& w, std::string& error);
    int PrintUi(const Words& w, std::string& error);
    int PrintText(const Words& w, std::string& error);
    int PrintPanels(const Words& w, std::string& error);
    int PrintLog(const Words& w, std::string& error);
    int PrintFrameTime(const Words& w, std::string& error);
    int PrintPet(const Words& w, std::string& error);
    std::vector<std::string> ShownPanelNames() const;

    engine::Engine& _engine;
    ScriptHost _host;
    std::ostream& _out;
    const Command* _current = nullptr;
    bool _ended = false;
    FrameTimes _frameTimes;
};

}  // namespace app
