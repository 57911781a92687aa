/*
 * Carries out a script's commands against a running engine and turns the outcome into an exit
 * status. Run takes commands from the reader, Execute finds the first word in a table and calls
 * its handler, and print looks up its second word in a table of its own. Handlers that let game
 * time pass go through StepFrames, which asks the host for frames, times them and sets _ended once
 * the host says stop. ApplyOpeningSdkCommands belongs before boot, AwaitGame after it and ahead of
 * Run.
 */
#include "app/headless/ScriptSession.h"

#include <chrono>
#include <cmath>
#include <ostream>

#include "app/headless/ExitStatus.h"
#include "app/headless/RunnerOptions.h"
#include "content/DebugCommands.h"
#include "content/SdkCommands.h"
#include "engine/core/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiQuery.h"
#include "game/combat/CharacterManager.h"
#include "game/combat/PetBase.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/Database.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"
#include "game/core/ui/UiPanelType.h"
#include "game/hub/HubJoystick.h"

namespace app {
namespace {

// Accepts a finite number from 0 up that fills the whole text. stod stops at the first character
// it cannot use, so "5s" gives used 1 against a size of 2 and fails; empty or overflowing text
// throws, which also gives false. On failure out may already have been overwritten.
bool ParseSeconds(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

// For times that are spent stepping frames; the upper bound keeps one command from running on
// without end and keeps the frame count small enough for a long.
bool ParseRunSeconds(const std::string& text, double& out) {
    return ParseSeconds(text, out) && out <= ScriptSession::MaxRunSeconds;
}

// Rounds up, so a wait is never shorter than asked: at 60 frames a second, 1.51 s is 90.6 and
// becomes 91 frames. The tiny subtraction stops a product that lands a hair above a whole number
// from costing an extra frame. Zero seconds gives zero frames.
long FramesFor(double seconds) {
    return static_cast<long>(std::ceil(seconds * ScriptSession::FramesPerSecond - 1e-9));
}

}  // namespace

ScriptSession::ScriptSession(engine::Engine& engine, ScriptHost host, std::ostream& out)
    : _engine(engine), _host(std::move(host)), _out(out) {}

// Each row holds the word that selects the command, its usage text and its handler; Execute and
// Usage work from the row, so a new command needs no other dispatch code. The vector is static
// because _current keeps pointing at one of its rows after the lookup.
const std::vector<ScriptSession::Command>& ScriptSession::Commands() {
    static const std::vector<Command> commands = {
        {"frames", "frames N", &ScriptSession::Frames},
        {"wait", "wait SECONDS", &ScriptSession::Wait},
        {"until", "until scene NAME [SECONDS] | until panel TYPE [SECONDS] | until shown NAME [SECONDS]",
         &ScriptSession::Until},
        {"tap", "tap NAME", &ScriptSession::Tap},
        {"open", "open PANEL", &ScriptSession::Open},
        {"taps", "taps N", &ScriptSession::Taps},
        {"skill", "skill SLOT", &ScriptSession::Skill},
        {"clock", "clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS", &ScriptSession::Clock},
        {"background", "background", &ScriptSession::Background},
        {"foreground", "foreground", &ScriptSession::Foreground},
        {"quit", "quit", &ScriptSession::QuitGame},
        {"sdk", "sdk WHAT VALUE", &ScriptSession::Sdk},
        {"debug",
         "debug gate | debug boss | debug fighter [DAMAGE] | debug visit STATION | debug tournament | "
         "debug date | debug leaderboard POINTS",
         &ScriptSession::Debug},
        {"screenshot", "screenshot FILE", &ScriptSession::Screenshot},
        {"print", "print WHAT", &ScriptSession::Print},
        {"stick", "stick X Y SECONDS", &ScriptSession::Stick},
        {"type", "type TEXT...", &ScriptSession::Type},
    };
    return commands;
}

// The same kind of table for the word after print. Handlers get the whole command, so their own
// arguments start at w[2].
const std::vector<ScriptSession::Command>& ScriptSession::PrintCommands() {
    static const std::vector<Command> commands = {
        {"save", "print save", &ScriptSession::PrintSave},
        {"data", "print data", &ScriptSession::PrintData},
        {"pref", "print pref KEY", &ScriptSession::PrintPref},
        {"scene", "print scene", &ScriptSession::PrintScene},
        {"events", "print events", &ScriptSession::PrintEvents},
        {"notifications", "print notifications", &ScriptSession::PrintNotifications},
        {"ui", "print ui", &ScriptSession::PrintUi},
        {"text", "print text NAME", &ScriptSession::PrintText},
        {"panels", "print panels", &ScriptSession::PrintPanels},
        {"log", "print log", &ScriptSession::PrintLog},
        {"frametime", "print frametime", &ScriptSession::PrintFrameTime},
        {"pet", "print pet", &ScriptSession::PrintPet},
    };
    return commands;
}

// Takes the text from _current, so it may be called only from a handler that Execute or Print has
// dispatched. Within a print command, that is the usage of the particular print.
int ScriptSession::Usage(std::string& error) const {
    error = std::string("usage: ") + _current->usage;
    return ExitStatus::BadCommand;
}

// Steps frame by frame until the game manager exists, for at most 30 * 60 = 1800 frames. It must
// succeed before Run, since commands act on the running game.
int ScriptSession::AwaitGame(std::ostream& err) {
    for (long i = 0; i < 30L * 60L && !_ended; ++i) {
        if (game::GameManager::Existing()) return ExitStatus::Ok;
        StepFrames(1);
    }
    // The last step of the loop may have brought the game up, and the loop ends without looking
    // again.
    if (game::GameManager::Existing()) return ExitStatus::Ok;
    err << "rehearsal: the game did not start within 30 seconds\n";
    return ExitStatus::StartFailed;
}

// Runs commands until the script ends, one fails, or the game stops. The first failing command
// ends the run, and its status becomes the exit status, with its line number on err.
int ScriptSession::Run(ScriptReader& script, std::ostream& err) {
    while (auto words = script.Next()) {
        std::string error;
        int status = Execute(*words, error);
        // Quit is a signal between QuitGame and this loop; to the caller a script that quits has
        // succeeded.
        if (status == Quit) return ExitStatus::Ok;
        if (status != ExitStatus::Ok) {
            err << "rehearsal: line " << script.LineNumber() << ": " << error << "\n";
            return status;
        }
        if (_ended) return ExitStatus::Ok;  // the window was closed
    }
    return ExitStatus::Ok;
}

// Takes sdk commands off the front of the script and stops at the first other command. Looking
// with Peek leaves that command in the reader for Run: with "sdk a b" followed by "frames 10", the
// first is applied here and the second is still waiting. Later sdk lines go through the Sdk
// handler at their place in the script.
int ScriptSession::ApplyOpeningSdkCommands(engine::Engine& engine, ScriptReader& script, std::ostream& err) {
    while (const Words* next = script.Peek()) {
        // The reader skips lines without words, so front() has something to return.
        if (next->front() != "sdk") break;
        Words words = *script.Next();
        std::string error;
        if (!content::RunSdkCommand(engine, words, error)) {
            err << "rehearsal: line " << script.LineNumber() << ": " << error << "\n";
            return ExitStatus::BadCommand;
        }
    }
    return ExitStatus::Ok;
}

// Finds the handler by an exact, case-sensitive match on the first word.
int ScriptSession::Execute(const Words& w, std::string& error) {
    for (const Command& c : Commands())
        if (w[0] == c.name) {
            // Set before the call, because the handler may need Usage.
            _current = &c;
            return (this->*c.handler)(w, error);
        }
    error = "unknown command '" + w[0] + "'";
    return ExitStatus::BadCommand;
}

// The one place where the session advances the game. It stops early once the host reports the end,
// and after that further calls do nothing; handlers that use it still return normally, and Run
// then sees _ended.
void ScriptSession::StepFrames(long frames) {
    using Clock = std::chrono::steady_clock;
    for (long i = 0; i < frames && !_ended; ++i) {
        // steady_clock is used because it does not jump when the machine's time is changed. The
        // measured span covers the host's whole step, whatever it does besides running the engine.
        const auto start = Clock::now();
        if (!_host.stepFrame()) _ended = true;
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        // The frame count is read after the step, and the frame on which the host stops is
        // recorded too.
        _frameTimes.Add(took.count(), _engine.GetTime().frameCount);
    }
}

// Zero is allowed and steps nothing. The limit is the one wait has, expressed in frames.
int ScriptSession::Frames(const Words& w, std::string& error) {
    long n = 0;
    try {
        size_t used = 0;
        // Must come before w[1] is read. stol throws on text that is no number or does not fit a
        // long, and the catch turns that into the usage message.
        if (w.size() != 2) return Usage(error);
        n = std::stol(w[1], &used);
        if (used != w[1].size() || n < 0 || n > MaxRunSeconds * FramesPerSecond) return Usage(error);
    } catch (...) {
        return Usage(error);
    }
    StepFrames(n);
    return ExitStatus::Ok;
}

int ScriptSession::Wait(const Words& w, std::string& error) {
    double s = 0;
    if (w.size() != 2 || !ParseRunSeconds(w[1], s)) return Usage(error);
    StepFrames(FramesFor(s));
    return ExitStatus::Ok;
}

// Used by both until panel and print panels, so a name printed by one can be waited for with the
// other. Without a GUI manager the list is empty.
std::vector<std::string> ScriptSession::ShownPanelNames() const {
    std::vector<std::string> names;
    if (auto* gui = game::GUIManager::Existing())
        for (game::UIPanel* panel : gui->ShownPanels()) names.push_back(game::ToString(panel->GetId()));
    return names;
}

// Steps the game until a scene is active, a panel is shown or a named object is active, or the
// time limit runs out. The limit is game time counted in frames, not time on the machine's clock.
int ScriptSession::Until(const Words& w, std::string& error) {
    const bool scene = w.size() >= 2 && w[1] == "scene";
    const bool panel = w.size() >= 2 && w[1] == "panel";
    const bool shown = w.size() >= 2 && w[1] == "shown";
    // Applies when no SECONDS are given; the time-out message below spells out the same 60 and has
    // to change with it.
    double limit = 60;
    if ((!scene && !panel && !shown) || w.size() < 3 || w.size() > 4 ||
        (w.size() == 4 && !ParseRunSeconds(w[3], limit))) {
        // Once the second word is known, the usage is narrowed to that one form.
        error = scene   ? "usage: until scene NAME [SECONDS]"
                : panel ? "usage: until panel TYPE [SECONDS]"
                : shown ? "usage: until shown NAME [SECONDS]"
                        : std::string("usage: ") + _current->usage;
        return ExitStatus::BadCommand;
    }
    // A mistyped panel could never match, so it is refused now instead of after the whole limit.
    if (panel && !game::ParseUiPanelType(w[2])) {
        error = "unknown panel type '" + w[2] + "'";
        return ExitStatus::BadCommand;
    }
    auto reached = [&] {
        if (shown) {
            // Looked up afresh at each check, since the object may be created or destroyed while
            // waiting. One that exists but is inactive does not count as shown.
            engine::GameObject* go = _engine.FindObjectByName(w[2]);
            return go != nullptr && go->ActiveInHierarchy();
        }
        if (scene) {
            engine::Scene* s = _engine.GetActiveScene();
            return s && s->GetName() == w[2];
        }
        for (const std::string& name : ShownPanelNames())
            if (name == w[2]) return true;
        return false;
    };
    const long frames = FramesFor(limit);
    // Checks one time more than it steps, so a condition met by the last frame still counts. With
    // a limit of 0 there is a single check and no step; with 2 frames the order is check, step,
    // check, step, check.
    for (long i = 0; i <= frames && !_ended; ++i) {
        if (reached()) return ExitStatus::Ok;
        if (i < frames) StepFrames(1);
    }
    if (_ended) return ExitStatus::Ok;  // the window was closed while waiting
    error = std::string(scene   ? "scene "
                        : shown ? "object "
                                : "panel ") +
            w[2] + (scene ? " was not reached" : " was not shown") + " within " +
            (w.size() == 4 ? w[3] : std::string("60")) + " seconds";
    return ExitStatus::UntilTimedOut;
}

// A refused tap has an exit status of its own, so a caller can tell it from a mistyped command. No
// frame is stepped here; what follows from the tap may need a frames, wait or until command.
int ScriptSession::Tap(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    engine::UiQuery query(_engine);
    engine::UiQueryStatus status = query.Tap(w[1]);
    if (status != engine::UiQueryStatus::Ok) {
        error = "cannot tap '" + w[1] + "': " + engine::UiQuery::StatusText(status);
        return ExitStatus::TapFailed;
    }
    return ExitStatus::Ok;
}

// Shows a panel as the station or button that opens it would.
int ScriptSession::Open(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    auto type = game::ParseUiPanelType(w[1]);
    if (!type) {
        error = "unknown panel type '" + w[1] + "'";
        return ExitStatus::BadCommand;
    }
    auto* gui = game::GUIManager::Instance();
    // A missing GUI manager and a panel that could not be made both end in the one message below.
    game::UIPanel* panel = gui ? gui->NewPanel(*type) : nullptr;
    if (!panel) {
        error = "cannot open panel '" + w[1] + "'";
        return ExitStatus::BadCommand;
    }
    panel->OnAppear();
    return ExitStatus::Ok;
}

// N presses of the duel screen's tap area within one frame, as a fast player's fingers give.
int ScriptSession::Taps(const Words& w, std::string& error) {
    // Bounds the work done within a single frame.
    constexpr long kMaxTaps = 1000;
    long n = 0;
    try {
        size_t used = 0;
        if (w.size() != 2) return Usage(error);
        n = std::stol(w[1], &used);
        if (used != w[1].size() || n < 1 || n > kMaxTaps) return Usage(error);
    } catch (...) {
        return Usage(error);
    }
    engine::UiQuery query(_engine);
    // No frame is stepped between the presses, which is what puts them in the same frame. The
    // first refusal ends the loop, and the presses before it stand.
    for (long i = 0; i < n; ++i) {
        engine::UiQueryStatus status = query.Tap("TapArea");
        if (status != engine::UiQueryStatus::Ok) {
            error = std::string("cannot tap the duel's tap area: ") + engine::UiQuery::StatusText(status);
            return ExitStatus::TapFailed;
        }
    }
    return ExitStatus::Ok;
}

// As a skill button does: the signal goes out whether or not the avatar can cast now.
int ScriptSession::Skill(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    const std::string& text = w[1];
    // Exactly one character, so "04" and "+1" are refused too, and the subtraction below gives the
    // slot directly: '3' - '0' is 3.
    if (text.size() != 1 || text[0] < '0' || text[0] > '4') {
        error = "skill slot must be 0 to 4, not '" + text + "'";
        return ExitStatus::BadCommand;
    }
    auto* evm = game::EventGlobalManager::Existing();
    if (!evm) {
        error = "no event hub to send the skill to";
        return ExitStatus::BadCommand;
    }
    evm->OnUseSkill.Dispatch(text[0] - '0');
    return ExitStatus::Ok;
}

// Moves the wall clock or sets it, without stepping a frame.
int ScriptSession::Clock(const Words& w, std::string& error) {
    if (w.size() == 2 && !w[1].empty() && w[1][0] == '+') {
        double s = 0;
        // The plus sign is cut off first, so "+90" advances by 90 s, while "+" alone and "+-5" are
        // refused. ParseSeconds is used without the run limit, since a jump of days costs no
        // frames.
        if (!ParseSeconds(w[1].substr(1), s)) return Usage(error);
        _engine.Clock().Advance(s);
        return ExitStatus::Ok;
    }
    if (w.size() == 3 && w[1] == "set") {
        // The same strict format as --now, read as local time at the clock's own offset.
        auto t = ParseNow(w[2], _engine.Clock().UtcOffsetMinutes());
        if (!t) return Usage(error);
        _engine.Clock().SetLocal(*t);
        return ExitStatus::Ok;
    }
    return Usage(error);
}

int ScriptSession::Background(const Words& w, std::string& error) {
    if (w.size() != 1) return Usage(error);
    _engine.EnterBackground();
    return ExitStatus::Ok;
}

int ScriptSession::Foreground(const Words& w, std::string& error) {
    if (w.size() != 1) return Usage(error);
    _engine.ReturnToForeground();
    return ExitStatus::Ok;
}

int ScriptSession::QuitGame(const Words& w, std::string& error) {
    if (w.size() != 1) return Usage(error);
    _engine.Quit();
    // Stops StepFrames from running another frame after the engine has been told to quit.
    _ended = true;
    return Quit;
}

// Passes the whole command on, "sdk" included, just as ApplyOpeningSdkCommands does before boot.
// The callee supplies the error text, so Usage is not needed.
int ScriptSession::Sdk(const Words& w, std::string& error) {
    return content::RunSdkCommand(_engine, w, error) ? ExitStatus::Ok : ExitStatus::BadCommand;
}

int ScriptSession::Debug(const Words& w, std::string& error) {
    return content::RunDebugCommand(_engine, w, error) ? ExitStatus::Ok : ExitStatus::BadCommand;
}

int ScriptSession::Screenshot(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    // The headless runner passes a null callback here, so this must be tested before the call;
    // calling an empty std::function throws.
    if (!_host.screenshot) {
        error = "screenshot needs the window; a headless run draws nothing";
        return ExitStatus::BadCommand;
    }
    std::string why;
    if (!_host.screenshot(w[1], why)) {
        error = "could not save the screenshot " + w[1] + ": " + why;
        return ExitStatus::BadCommand;
    }
    return ExitStatus::Ok;
}

// Dispatches a second time, on w[1]. At least two words are needed, and the individual handlers
// check the exact count.
int ScriptSession::Print(const Words& w, std::string& error) {
    if (w.size() < 2) return Usage(error);
    for (const Command& c : PrintCommands())
        if (w[1] == c.name) {
            // Replaces the row of print itself, so Usage now names the particular print.
            _current = &c;
            return (this->*c.handler)(w, error);
        }
    error = "unknown print '" + w[1] + "'";
    return ExitStatus::BadCommand;
}

// Holds the hub's stick at (X, Y), each from -1 to 1, for the seconds, then lets it go.
int ScriptSession::Stick(const Words& w, std::string& error) {
    double x = 0, y = 0, s = 0;
    auto axis = [](const std::string& text, double& out) {
        try {
            size_t used = 0;
            out = std::stod(text, &used);
            // NaN fails both comparisons, so no separate check for finite values is needed.
            return used == text.size() && out >= -1 && out <= 1;
        } catch (...) {
            return false;
        }
    };
    // Everything is parsed before Hold, so a bad argument cannot leave the stick held.
    if (w.size() != 4 || !axis(w[1], x) || !axis(w[2], y) || !ParseRunSeconds(w[3], s)) return Usage(error);
    game::HubJoystick::Hold(_engine, {static_cast<float>(x), static_cast<float>(y)});
    StepFrames(FramesFor(s));
    // Reached even if the game ended partway, because StepFrames simply returns early. With 0
    // seconds the stick is held and let go with no frame in between.
    game::HubJoystick::Release(_engine);
    return ExitStatus::Ok;
}

// Types the words, joined by single spaces, into the text field that has the focus (tap it
// first), as a keyboard would; it takes effect on the next frame.
int ScriptSession::Type(const Words& w, std::string& error) {
    if (w.size() < 2) return Usage(error);
    std::string text = w[1];
    // The reader has already split the line at whitespace, so a run of blanks in the script comes
    // out as one space, and text from a word starting with '#' is lost.
    for (size_t i = 2; i < w.size(); ++i) text += " " + w[i];
    engine::EventSystem::Of(_engine).QueueText(text);
    return ExitStatus::Ok;
}

// Shows what is stored in the preferences, whereas print data serializes what the game manager
// holds in memory. A missing key prints "none" and is not an error.
int ScriptSession::PrintSave(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    auto v = _engine.Prefs().GetRaw(game::Database::Key);
    _out << (v ? *v : "none") << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintData(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    // Existing, not Instance: printing must never create (and so start) a game manager.
    auto* gm = game::GameManager::Existing();
    // Written at the clock's offset, the same one PrepareRun uses to read a --save file.
    _out << (gm ? game::Database::Serialize(gm->data, _engine.Clock().UtcOffsetMinutes()) : "none")
         << std::endl;
    return ExitStatus::Ok;
}

// The key is a single word, so one containing whitespace cannot be asked for.
int ScriptSession::PrintPref(const Words& w, std::string& error) {
    if (w.size() != 3) return Usage(error);
    auto v = _engine.Prefs().GetRaw(w[2]);
    _out << (v ? *v : "none") << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintScene(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    engine::Scene* s = _engine.GetActiveScene();
    _out << s->GetName() << " " << s->GetBuildIndex() << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintEvents(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    for (auto& l : content::TakeAnalyticsEventLines(_engine)) _out << l << "\n";
    // Closes the list, so whoever reads the output knows where it stops even when it is empty; the
    // other listing prints do the same. endl also flushes, which matters when another process
    // waits on a pipe.
    _out << "end" << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintNotifications(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    for (auto& l : content::PendingNotificationLines(_engine)) _out << l << "\n";
    _out << "end" << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintUi(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    for (auto& path : engine::UiQuery(_engine).ListControls()) _out << path << "\n";
    _out << "end" << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintText(const Words& w, std::string& error) {
    if (w.size() != 3) return Usage(error);
    auto text = engine::UiQuery(_engine).ReadText(w[2]);
    // Unlike the prints that answer "none", a missing label fails the command and so ends the
    // script. A label that exists but is empty prints a blank line.
    if (!text) {
        error = "no label '" + w[2] + "'";
        return ExitStatus::BadCommand;
    }
    _out << *text << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintPanels(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    for (const std::string& name : ShownPanelNames()) _out << name << "\n";
    _out << "end" << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintLog(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    for (auto& l : _engine.GetLog().TakeNew()) _out << l << "\n";
    _out << "end" << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintPet(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    // No manager, no current pet and an object without the component all lead to "none".
    auto* cm = game::CharacterManager::Existing();
    engine::GameObject* go = cm ? cm->currentPets.Get() : nullptr;
    auto* pet = go ? go->GetComponent<game::PetBase>() : nullptr;
    _out << (pet ? pet->Describe() : std::string("none")) << std::endl;
    return ExitStatus::Ok;
}

int ScriptSession::PrintFrameTime(const Words& w, std::string& error) {
    if (w.size() != 2) return Usage(error);
    // Take empties the record, so a second print straight after the first reports 0 frames. The
    // first one also covers the frames that AwaitGame stepped; to measure a stretch of play alone,
    // print once before it and once after.
    _out << FrameTimes::Describe(_frameTimes.Take()) << std::endl;
    return ExitStatus::Ok;
}

}  // namespace app
