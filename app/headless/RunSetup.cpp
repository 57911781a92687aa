/*
 * Prepares a run before the game boots and opens its script. MakeEngineOptions and
 * StandardErrorSink supply what the engine is built from; PrepareRun then works on the finished
 * engine, checking the data folder, setting the clock and storing the --save file, in that order.
 * The first failure writes its reason to err and returns a nonzero status, which callers pass on
 * as the exit status.
 */
#include "app/headless/RunSetup.h"

#include <iostream>
#include <sstream>

#include "app/headless/ExitStatus.h"
#include "engine/core/DateTime.h"
#include "game/core/save/Database.h"

namespace app {
namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ec;
    // On some platforms a folder opens as a stream without an error, so it is ruled out by name
    // first.
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    // An empty file sets the fail bit on ss, not on in, so it comes back as empty text and not as
    // unreadable.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// The saved game a --save file holds: the file itself, or the "GameData" value of a preferences
// file. Nothing, with the reason, when it holds no save the game can read.
std::optional<std::string> SaveTextOf(const std::string& fileText, int utcOffsetMinutes, std::string& why) {
    // Text that does not parse as preferences is taken to be the save itself.
    std::string text = fileText;
    if (auto prefs = engine::PlayerPrefs::FromText(fileText)) {
        if (!prefs->HasKey(game::Database::Key)) {
            why = "it is a preferences file with no saved game in it";
            return std::nullopt;
        }
        text = prefs->GetString(game::Database::Key);
    }
    try {
        // Deserialized just to see whether it can be read: the result is dropped and the text is
        // returned unchanged. Malformed text may throw, and the exception's message then becomes
        // the reason.
        if (!game::Database::Deserialize(text, utcOffsetMinutes)) {
            why = "it holds no saved game (it is blank or null)";
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return text;
}

}  // namespace

engine::Log::Sink StandardErrorSink(std::ostream& err) {
    // The sink keeps a reference to err, so the stream must outlive the engine that logs to it.
    return [&err](engine::LogLevel level, const std::string& m) {
        err << (level == engine::LogLevel::Error     ? "error: "
                : level == engine::LogLevel::Warning ? "warning: "
                                                     : "")
            << m << "\n";
    };
}

engine::EngineOptions MakeEngineOptions(const RunnerOptions& options, engine::Log::Sink sink) {
    engine::EngineOptions eo;
    eo.dataDir = options.dataDir;
    eo.seed = options.seed;
    eo.clockFollowsFrames = true;
    eo.logSink = std::move(sink);
    return eo;
}

int PrepareRun(engine::Engine& engine, const RunnerOptions& options, bool manualClock, std::ostream& err) {
    // A run with an empty data folder path has nothing to claim, so the check is skipped.
    if (!engine.DataDir().empty() && !engine.GetDataFolder().IsClaimed()) {
        err << "rehearsal: " << engine.GetDataFolder().Failure() << "\n";
        return ExitStatus::StartFailed;
    }
    engine::WallClock& clock = engine.Clock();
    // --now applies whatever manualClock says; without either, the clock is left alone.
    if (options.now) {
        auto now = ParseNow(*options.now, clock.UtcOffsetMinutes());
        if (!now) {
            err << "rehearsal: --now takes a real date and time, YYYY-MM-DDTHH:MM:SS, not '" << *options.now
                << "'\n";
            return ExitStatus::BadCommand;
        }
        clock.SetLocal(*now);
    } else if (manualClock) {
        // A scripted run keeps its own clock, so that frames, not the machine, move it.
        clock.SetLocal(clock.Now());
    }
    if (!options.saveFile) return ExitStatus::Ok;
    const std::string name = options.saveFile->string();
    std::optional<std::string> fileText = ReadFile(*options.saveFile);
    if (!fileText) {
        err << "rehearsal: cannot read the save file " << name << "\n";
        return ExitStatus::StartFailed;
    }
    std::string why;
    // Checked in full before SetString below, so a refused file has not touched the stored save.
    std::optional<std::string> save = SaveTextOf(*fileText, clock.UtcOffsetMinutes(), why);
    if (!save) {
        err << "rehearsal: the save file " << name << " is not a saved game (" << why
            << "); the stored save was left as it was\n";
        return ExitStatus::StartFailed;
    }
    // Goes under the same key that SaveTextOf reads, so a bare save and one taken from a
    // preferences file end up stored alike.
    engine.Prefs().SetString(game::Database::Key, *save);
    if (!engine.Prefs().Save()) {
        err << "rehearsal: the save file " << name << " could not be stored in the data folder\n";
        return ExitStatus::StartFailed;
    }
    return ExitStatus::Ok;
}

int ScriptFile::Open(const std::string& name, std::ostream& err) {
    // Stream() prefers _stdin once it is set, so _file stays unopened here.
    if (name == "-") {
        _stdin = &std::cin;
        return ExitStatus::Ok;
    }
    std::error_code ec;
    if (fs::is_directory(name, ec)) {
        err << "rehearsal: the script " << name << " is a folder, not a file\n";
        return ExitStatus::BadCommand;
    }
    _file.open(name);
    if (!_file) {
        err << "rehearsal: cannot read the script " << name << "\n";
        return ExitStatus::BadCommand;
    }
    return ExitStatus::Ok;
}

}  // namespace app
