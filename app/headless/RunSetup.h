// The start of a run, the same in the window and headless: the engine's options, the data folder,
// the clock, the --save fixture and the script file.
#pragma once

#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/headless/RunnerOptions.h"
#include "engine/core/Engine.h"

namespace app {

// Log lines to err, tagged with their level.
engine::Log::Sink StandardErrorSink(std::ostream& err);
// The data folder, the seed, a wall clock moved by frames, and the sink that gets the log from its
// very first line (so a preferences file that cannot be read is reported).
engine::EngineOptions MakeEngineOptions(const RunnerOptions& options, engine::Log::Sink sink);

// After the engine is made and before the game boots: checks that the run holds its data folder,
// sets the clock (a manual one when manualClock, at --now or else at the real time), and checks the
// --save file before storing it. Returns ExitStatus::Ok, or StartFailed (BadCommand for a bad
// --now) having said why on err; a refused save leaves the stored one as it was.
int PrepareRun(engine::Engine& engine, const RunnerOptions& options, bool manualClock, std::ostream& err);

// The script that options name: a file, or standard input for "-".
class ScriptFile {
public:
    // Ok, or BadCommand having said why on err (a folder, a file that cannot be read).
    int Open(const std::string& name, std::ostream& err);
    std::istream& Stream() { return _stdin ? *_stdin : _file; }

private:
    std::ifstream _file;
    std::istream* _stdin = nullptr;
};

}  // namespace app
