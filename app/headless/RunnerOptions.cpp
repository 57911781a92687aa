/*
 * Turns the command line into RunnerOptions and supplies the default data folder and the --now
 * parser. ParseOptions goes through the arguments once, left to right, and stops at the first bad
 * one with a message in error; when an option is repeated, the last value counts.
 */
#include "app/headless/RunnerOptions.h"

#include <charconv>
#include <cstdlib>

namespace app {

const char* UsageText() {
    return "usage: rehearsal [--headless] [--data-dir DIR] [--save FILE] [--seed N]\n"
           "                 [--now YYYY-MM-DDTHH:MM:SS] [--script FILE|-] [--screenshot FILE --frames N]\n";
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become a relative
    // "rehearsal".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "rehearsal";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "rehearsal";
    return std::filesystem::current_path() / "rehearsal-data";
}

std::optional<engine::DateTime> ParseNow(const std::string& text, int utcOffsetMinutes) {
    // YYYY-MM-DD is 10 characters, the T is 1 and HH:MM:SS is 8, so 19 in all;
    // "2024-01-01T10:00:00Z" has 20 and is refused.
    if (text.size() != 19) return std::nullopt;  // no fraction, no offset: the machine's own zone
    return engine::DateTime::ParseIso(text, utcOffsetMinutes);
}

std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. The value is taken as it is, even when it begins with "--".
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--save") {
            auto v = value("--save");
            if (!v) return std::nullopt;
            o.saveFile = *v;
        } else if (a == "--seed") {
            auto v = value("--seed");
            if (!v) return std::nullopt;
            // from_chars skips no blanks and accepts no plus sign, nor a minus for this unsigned
            // seed. It stops at the first character that does not fit, so "12x" leaves p short of
            // the end and is refused; a number too large sets ec.
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), o.seed);
            if (ec != std::errc() || p != v->data() + v->size()) {
                error = "--seed takes a whole number, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--now") {
            auto v = value("--now");
            if (!v) return std::nullopt;
            // Parsed at offset 0 just to refuse a bad date early. The text is what gets kept,
            // because the real offset comes from the engine's clock, and PrepareRun parses it
            // again with that.
            if (!ParseNow(*v, 0)) {
                error = "--now takes a real date and time, YYYY-MM-DDTHH:MM:SS, not '" + *v + "'";
                return std::nullopt;
            }
            o.now = *v;
        } else if (a == "--script") {
            auto v = value("--script");
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--screenshot") {
            auto v = value("--screenshot");
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--frames") {
            auto v = value("--frames");
            if (!v) return std::nullopt;
            auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), o.frames);
            // The lower bound keeps 0 free to mean that --frames was not given.
            if (ec != std::errc() || p != v->data() + v->size() || o.frames < 1) {
                error = "--frames takes a whole number of frames from 1, not '" + *v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Filled in after the loop, so an empty --data-dir value also ends up with the default.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return o;
}

}  // namespace app
