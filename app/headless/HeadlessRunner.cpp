#include "app/headless/HeadlessRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content/Boot.h"
#include "content/DebugCommands.h"
#include "content/SdkCommands.h"
#include "engine/ui/UiQuery.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UiPanelType.h"

namespace app {
namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

// A wait or an until runs game time frame by frame; longer than a year of it is surely a typo, and
// far longer would not even fit a frame count.
constexpr double kMaxRunSeconds = 366.0 * 24 * 3600;

bool ParseRunSeconds(const std::string& text, double& out) {
    return ParseSeconds(text, out) && out <= kMaxRunSeconds;
}

std::optional<engine::DateTime> ParseLocal(const std::string& text, int offsetMinutes) {
    if (text.size() != 19) return std::nullopt;  // exactly YYYY-MM-DDTHH:MM:SS
    return engine::DateTime::ParseIso(text, offsetMinutes);
}

constexpr int kQuit = -1;

}  // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions options, std::ostream& out, std::ostream& err)
    : _options(std::move(options)), _out(out), _err(err) {}

HeadlessRunner::~HeadlessRunner() = default;

bool HeadlessRunner::Start() {
    engine::EngineOptions eo;
    eo.dataDir = _options.dataDir;
    eo.seed = _options.seed;
    eo.clockFollowsFrames = true;
    _engine = std::make_unique<engine::Engine>(eo);
    _engine->GetLog().SetSink([this](engine::LogLevel level, const std::string& m) {
        _err << (level == engine::LogLevel::Error     ? "error: "
                 : level == engine::LogLevel::Warning ? "warning: "
                                                      : "")
             << m << "\n";
    });
    if (_options.now) {
        auto now = ParseLocal(*_options.now, _engine->Clock().UtcOffsetMinutes());
        if (!now) {
            _err << "rehearsal: --now takes YYYY-MM-DDTHH:MM:SS, not '" << *_options.now << "'\n";
            return false;
        }
        _engine->Clock().SetLocal(*now);
    } else {
        // A headless run keeps its own clock so that frames, not the machine, move it.
        _engine->Clock().SetLocal(_engine->Clock().Now());
    }
    if (_options.saveFile) {
        std::ifstream in(*_options.saveFile, std::ios::binary);
        if (!in) {
            _err << "rehearsal: cannot read the save file " << _options.saveFile->string() << "\n";
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        _engine->Prefs().SetString("GameData", ss.str());
        _engine->Prefs().Save();
    }
    content::BootResult boot = content::Boot(*_engine);
    if (!boot.ok) {
        for (auto& e : boot.errors) _err << "rehearsal: " << e << "\n";
        return false;
    }
    return true;
}

bool HeadlessRunner::AwaitManagers() {
    // A script starts once the persistent managers exist and the save is loaded or created,
    // that is after the logo.
    const long limit = 30L * 60L;
    for (long i = 0; i < limit; ++i) {
        if (_engine->FindObjectOfType<game::GameManager>()) return true;
        StepFrames(1);
    }
    _err << "rehearsal: the game did not start within 30 seconds\n";
    return false;
}

int HeadlessRunner::Run() {
    if (!_options.script) {
        if (!Start()) return StartFailed;
        return PlayUnattended();
    }
    if (!Start() || !AwaitManagers()) return StartFailed;
    if (*_options.script == "-") return RunScript(std::cin);
    std::ifstream in(*_options.script);
    if (!in) {
        _err << "rehearsal: cannot read the script " << *_options.script << "\n";
        return BadCommand;
    }
    return RunScript(in);
}

int HeadlessRunner::RunScriptText(const std::string& script) {
    if (!Start() || !AwaitManagers()) return StartFailed;
    std::istringstream in(script);
    return RunScript(in);
}

void HeadlessRunner::WatchScene() {
    engine::Scene* s = _engine->GetActiveScene();
    std::string name = s ? s->GetName() : "";
    if (name == _lastScene) return;
    _lastScene = name;
    if (_printSceneChanges) _out << "scene " << name << " " << s->GetBuildIndex() << std::endl;
}

void HeadlessRunner::StepFrames(long frames) {
    for (long i = 0; i < frames && !_quit; ++i) {
        _engine->Step(FrameSeconds);
        WatchScene();
    }
}

int HeadlessRunner::PlayUnattended() {
    _printSceneChanges = true;
    WatchScene();
    const long limit = 15L * 60L * 60L;  // fifteen minutes of game time
    for (long frame = 0; frame < limit && !_quit; ++frame) StepFrames(1);
    return Ok;
}

int HeadlessRunner::RunScript(std::istream& in) {
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        Words words = SplitWords(line);
        std::string error;
        int status = Execute(words, error);
        if (status == kQuit) return Ok;
        if (status != Ok) {
            _err << "rehearsal: line " << lineNo << ": " << error << "\n";
            return status;
        }
    }
    return Ok;
}

int HeadlessRunner::UntilScene(const Words& w, std::string& error) {
    double limit = 60;
    if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && !ParseRunSeconds(w[3], limit))) {
        error = "usage: until scene NAME [SECONDS]";
        return BadCommand;
    }
    long frames = static_cast<long>(std::ceil(limit * 60.0));
    for (long i = 0; i <= frames; ++i) {
        engine::Scene* s = _engine->GetActiveScene();
        if (s && s->GetName() == w[2]) return Ok;
        if (i < frames) StepFrames(1);
    }
    error = "scene " + w[2] + " was not reached within " + w[3 < w.size() ? 3 : 2] + " seconds";
    if (w.size() < 4) error = "scene " + w[2] + " was not reached within 60 seconds";
    return UntilTimedOut;
}

std::vector<std::string> HeadlessRunner::ShownPanelNames() const {
    std::vector<std::string> names;
    if (auto* gui = game::GUIManager::Existing())
        for (game::UIPanel* panel : gui->ShownPanels()) names.push_back(game::ToString(panel->GetId()));
    return names;
}

int HeadlessRunner::UntilPanel(const Words& w, std::string& error) {
    double limit = 60;
    if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && !ParseRunSeconds(w[3], limit))) {
        error = "usage: until panel TYPE [SECONDS]";
        return BadCommand;
    }
    if (!game::ParseUiPanelType(w[2])) {
        error = "unknown panel type '" + w[2] + "'";
        return BadCommand;
    }
    long frames = static_cast<long>(std::ceil(limit * 60.0));
    for (long i = 0; i <= frames; ++i) {
        for (const std::string& name : ShownPanelNames())
            if (name == w[2]) return Ok;
        if (i < frames) StepFrames(1);
    }
    error =
        "panel " + w[2] + " was not shown within " + (w.size() == 4 ? w[3] : std::string("60")) + " seconds";
    return UntilTimedOut;
}

int HeadlessRunner::Execute(const Words& w, std::string& error) {
    const std::string& cmd = w[0];
    auto usage = [&](const char* text) {
        error = std::string("usage: ") + text;
        return BadCommand;
    };
    if (cmd == "frames") {
        long n = 0;
        try {
            size_t used = 0;
            if (w.size() != 2) return usage("frames N");
            n = std::stol(w[1], &used);
            if (used != w[1].size() || n < 0) return usage("frames N");
        } catch (...) {
            return usage("frames N");
        }
        StepFrames(n);
        return Ok;
    }
    if (cmd == "wait") {
        double s = 0;
        if (w.size() != 2 || !ParseRunSeconds(w[1], s)) return usage("wait SECONDS");
        StepFrames(static_cast<long>(std::ceil(s * 60.0 - 1e-9)));
        return Ok;
    }
    if (cmd == "until") {
        if (w.size() >= 2 && w[1] == "scene") return UntilScene(w, error);
        if (w.size() >= 2 && w[1] == "panel") return UntilPanel(w, error);
        return usage("until scene NAME [SECONDS] | until panel TYPE [SECONDS]");
    }
    if (cmd == "tap") {
        if (w.size() != 2) return usage("tap NAME");
        engine::UiQuery query(*_engine);
        engine::UiQueryStatus status = query.Tap(w[1]);
        if (status != engine::UiQueryStatus::Ok) {
            error = "cannot tap '" + w[1] + "': " + engine::UiQuery::StatusText(status);
            return TapFailed;
        }
        return Ok;
    }
    if (cmd == "clock") {
        if (w.size() == 2 && !w[1].empty() && w[1][0] == '+') {
            double s = 0;
            if (!ParseSeconds(w[1].substr(1), s))
                return usage("clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS");
            _engine->Clock().Advance(s);
            return Ok;
        }
        if (w.size() == 3 && w[1] == "set") {
            auto t = ParseLocal(w[2], _engine->Clock().UtcOffsetMinutes());
            if (!t) return usage("clock set YYYY-MM-DDTHH:MM:SS");
            _engine->Clock().SetLocal(*t);
            return Ok;
        }
        return usage("clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS");
    }
    if (cmd == "background" && w.size() == 1) {
        _engine->EnterBackground();
        return Ok;
    }
    if (cmd == "foreground" && w.size() == 1) {
        _engine->ReturnToForeground();
        return Ok;
    }
    if (cmd == "quit" && w.size() == 1) {
        _engine->Quit();
        _quit = true;
        return kQuit;
    }
    if (cmd == "print" && w.size() >= 2) {
        const std::string& what = w[1];
        if (what == "save" && w.size() == 2) {
            auto v = _engine->Prefs().GetRaw("GameData");
            _out << (v ? *v : "none") << std::endl;
            return Ok;
        }
        if (what == "data" && w.size() == 2) {
            auto* gm = game::GameManager::Instance();
            _out << (gm ? game::Database::Serialize(gm->data, _engine->Clock().UtcOffsetMinutes()) : "none")
                 << std::endl;
            return Ok;
        }
        if (what == "pref" && w.size() == 3) {
            auto v = _engine->Prefs().GetRaw(w[2]);
            _out << (v ? *v : "none") << std::endl;
            return Ok;
        }
        if (what == "scene" && w.size() == 2) {
            engine::Scene* s = _engine->GetActiveScene();
            _out << s->GetName() << " " << s->GetBuildIndex() << std::endl;
            return Ok;
        }
        if (what == "events" && w.size() == 2) {
            for (auto& l : content::TakeAnalyticsEventLines(*_engine)) _out << l << "\n";
            _out << "end" << std::endl;
            return Ok;
        }
        if (what == "ui" && w.size() == 2) {
            for (auto& path : engine::UiQuery(*_engine).ListControls()) _out << path << "\n";
            _out << "end" << std::endl;
            return Ok;
        }
        if (what == "text" && w.size() == 3) {
            auto text = engine::UiQuery(*_engine).ReadText(w[2]);
            if (!text) {
                error = "no label '" + w[2] + "'";
                return BadCommand;
            }
            _out << *text << std::endl;
            return Ok;
        }
        if (what == "panels" && w.size() == 2) {
            for (const std::string& name : ShownPanelNames()) _out << name << "\n";
            _out << "end" << std::endl;
            return Ok;
        }
        if (what == "log" && w.size() == 2) {
            for (auto& l : _engine->GetLog().TakeNew()) _out << l << "\n";
            _out << "end" << std::endl;
            return Ok;
        }
        error = "unknown print '" + what + "'";
        return BadCommand;
    }
    if (cmd == "sdk") return content::RunSdkCommand(*_engine, w, error) ? Ok : BadCommand;
    if (cmd == "debug") return content::RunDebugCommand(*_engine, w, error) ? Ok : BadCommand;
    error = "unknown command '" + cmd + "'";
    return BadCommand;
}

}  // namespace app
