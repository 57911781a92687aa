/*
 * Runs the game without a window at a fixed step and returns an exit status. Start makes the
 * engine, prepares the run, applies the script's opening sdk lines and boots; after that either a
 * ScriptSession drives the frames through StepFrame, or PlayUnattended loops over it.
 */
#include "app/headless/HeadlessRunner.h"

#include <sstream>

#include "app/headless/RunSetup.h"
#include "app/headless/ScriptSession.h"
#include "content/Boot.h"

namespace app {

HeadlessRunner::HeadlessRunner(RunnerOptions options, std::ostream& out, std::ostream& err)
    : _options(std::move(options)), _out(out), _err(err) {}

HeadlessRunner::~HeadlessRunner() = default;

int HeadlessRunner::Start(ScriptReader* script) {
    _engine = std::make_unique<engine::Engine>(MakeEngineOptions(_options, StandardErrorSink(_err)));
    if (int status = PrepareRun(*_engine, _options, true, _err)) return status;
    // These lines must be consumed before Boot, so that the game starts with them already applied.
    if (script)
        if (int status = ScriptSession::ApplyOpeningSdkCommands(*_engine, *script, _err)) return status;
    content::BootResult boot = content::Boot(*_engine);
    if (!boot.ok) {
        for (auto& e : boot.errors) _err << "rehearsal: " << e << "\n";
        return StartFailed;
    }
    return Ok;
}

int HeadlessRunner::Run() {
    if (!_options.script) {
        if (int status = Start(nullptr)) return status;
        return PlayUnattended();
    }
    // Opened before the engine exists, so an unreadable script ends the run early. The reader
    // keeps a reference to the stream, so file has to live until the script is done.
    ScriptFile file;
    if (int status = file.Open(*_options.script, _err)) return status;
    ScriptReader script(file.Stream());
    return RunScript(script);
}

int HeadlessRunner::RunScriptText(const std::string& text) {
    std::istringstream in(text);
    ScriptReader script(in);
    return RunScript(script);
}

int HeadlessRunner::RunScript(ScriptReader& script) {
    if (int status = Start(&script)) return status;
    // The null second member is the screenshot callback; without it the screenshot command reports
    // an error.
    ScriptSession session(*_engine, ScriptHost{[this] { return StepFrame(); }, nullptr}, _out);
    if (int status = session.AwaitGame(_err)) return status;
    return session.Run(script, _err);
}

void HeadlessRunner::WatchScene() {
    engine::Scene* s = _engine->GetActiveScene();
    std::string name = s ? s->GetName() : "";
    if (name == _lastScene) return;
    _lastScene = name;
    if (_printSceneChanges) _out << "scene " << name << " " << s->GetBuildIndex() << std::endl;
}

bool HeadlessRunner::StepFrame() {
    _engine->Step(FrameSeconds);
    WatchScene();
    return !_engine->IsQuitting();
}

int HeadlessRunner::PlayUnattended() {
    _printSceneChanges = true;
    // Reports a scene that is already active before the first step.
    WatchScene();
    // 15 * 60 * 60 = 54000 steps of 1/60 s, which is 900 s.
    const long limit = 15L * 60L * 60L;  // fifteen minutes of game time
    for (long frame = 0; frame < limit; ++frame)
        if (!StepFrame()) break;
    return Ok;
}

}  // namespace app
