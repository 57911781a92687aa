// The headless runner: the whole game at fixed 1/60 s steps, driven by a script of commands.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/headless/ExitStatus.h"
#include "app/headless/RunnerOptions.h"
#include "app/headless/ScriptReader.h"
#include "engine/core/Engine.h"

namespace app {

class HeadlessRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr int Ok = ExitStatus::Ok;
    static constexpr int BadCommand = ExitStatus::BadCommand;
    static constexpr int TapFailed = ExitStatus::TapFailed;
    static constexpr int UntilTimedOut = ExitStatus::UntilTimedOut;
    static constexpr int StartFailed = ExitStatus::StartFailed;

    HeadlessRunner(RunnerOptions options, std::ostream& out, std::ostream& err);
    ~HeadlessRunner();

    // Starts the game, then runs the script (or plays unattended); returns the exit status.
    int Run();
    // For tests: start, then run the given script text.
    int RunScriptText(const std::string& script);

    engine::Engine* GetEngine() { return _engine.get(); }

private:
    // Up to the first frame: the engine, the run's set-up, the script's opening sdk lines, boot.
    int Start(ScriptReader* script);
    int RunScript(ScriptReader& script);
    int PlayUnattended();
    bool StepFrame();
    void WatchScene();

    RunnerOptions _options;
    std::ostream& _out;
    std::ostream& _err;
    std::unique_ptr<engine::Engine> _engine;
    std::string _lastScene;
    bool _printSceneChanges = false;
};

}  // namespace app
