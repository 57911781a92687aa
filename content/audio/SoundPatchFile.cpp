#include "content/audio/SoundPatchFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "content/JsonFolder.h"

namespace content {
namespace {

using nlohmann::json;

const std::set<std::string> kLayerFields = {"wave",  "pitch",  "duration",  "notes",   "step",    "repeat",
                                            "glide", "attack", "decay",     "sustain", "release", "volume",
                                            "noise", "duty",   "vibratoHz", "vibrato", "lowpass", "delay"};
const std::set<std::string> kPatchFields = {"gain", "length", "layers"};

class Reader {
public:
    Reader(std::string file, std::vector<std::string>& errors) : _file(std::move(file)), _errors(errors) {}

    bool Patch(const std::string& clip, const json& j, engine::SynthPatch& out) {
        _clip = clip;
        if (!j.is_object()) return Fail("", "must be an object");
        bool ok = true;
        if (j.contains("layers")) {
            for (auto& [key, value] : j.items())
                if (!kPatchFields.count(key) && key.rfind('_', 0) != 0)
                    ok = Fail(key, "is not a patch field") && ok;
            ok = Number(j, "gain", out.gain, 0, 4) && ok;
            ok = Number(j, "length", out.length, 0, 600) && ok;
            const json& layers = j["layers"];
            if (!layers.is_array() || layers.empty()) return Fail("layers", "must be a non-empty array");
            for (size_t i = 0; i < layers.size(); ++i) {
                engine::SynthLayer layer;
                _prefix = "layers[" + std::to_string(i) + "].";
                ok = Layer(layers[i], layer) && ok;
                out.layers.push_back(std::move(layer));
            }
            _prefix.clear();
        } else {
            engine::SynthLayer layer;
            ok = Layer(j, layer);
            out.layers.push_back(std::move(layer));
        }
        return ok;
    }

private:
    bool Fail(const std::string& field, const std::string& what) {
        std::string where = _file + ": clip \"" + _clip + "\"";
        if (!field.empty()) where += ": field \"" + _prefix + field + "\"";
        _errors.push_back(where + " " + what);
        return false;
    }

    bool Number(const json& j, const char* key, float& out, double min, double max) {
        if (!j.contains(key)) return true;
        const json& v = j[key];
        if (!v.is_number()) return Fail(key, "must be a number");
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < min || d > max)
            return Fail(key, "must be between " + Text(min) + " and " + Text(max));
        out = static_cast<float>(d);
        return true;
    }

    static std::string Text(double d) {
        std::ostringstream s;
        s << d;
        return s.str();
    }

    bool Pitch(const json& j, float& out) {
        if (!j.contains("pitch")) return true;
        const json& v = j["pitch"];
        if (v.is_string()) {
            const double f = NoteFrequency(v.get<std::string>());
            if (f < 0) return Fail("pitch", "is not a note name (like \"A4\")");
            out = static_cast<float>(f);
            return true;
        }
        return Number(j, "pitch", out, 1, 20000);
    }

    bool Wave(const json& j, engine::Waveform& out) {
        if (!j.contains("wave")) return true;
        static const std::map<std::string, engine::Waveform> names = {
            {"sine", engine::Waveform::Sine},
            {"square", engine::Waveform::Square},
            {"saw", engine::Waveform::Saw},
            {"triangle", engine::Waveform::Triangle},
            {"noise", engine::Waveform::Noise}};
        const json& v = j["wave"];
        auto it = v.is_string() ? names.find(v.get<std::string>()) : names.end();
        if (it == names.end()) return Fail("wave", "must be one of sine, square, saw, triangle, noise");
        out = it->second;
        return true;
    }

    bool Notes(const json& j, engine::SynthLayer& layer) {
        if (!j.contains("notes")) {
            if (j.contains("step")) return Fail("step", "needs \"notes\"");
            return true;
        }
        if (!j["notes"].is_string()) return Fail("notes", "must be a text of notes");
        float step = 0;
        if (!j.contains("step")) return Fail("step", "is needed with \"notes\" (seconds per note)");
        if (!Number(j, "step", step, 0.001, 60)) return false;
        std::istringstream in(j["notes"].get<std::string>());
        std::string token;
        while (in >> token) {
            double hold = 1;
            if (auto star = token.find('*'); star != std::string::npos) {
                try {
                    size_t used = 0;
                    hold = std::stod(token.substr(star + 1), &used);
                    if (used != token.size() - star - 1 || !(hold > 0) || hold > 64)
                        throw std::invalid_argument("");
                } catch (...) {
                    return Fail("notes", "has a bad hold in \"" + token + "\"");
                }
                token = token.substr(0, star);
            }
            double f = 0;
            if (token != "-") {
                f = NoteFrequency(token);
                if (f < 0) return Fail("notes", "has \"" + token + "\", which is not a note");
            }
            layer.notes.push_back(engine::SynthNote{static_cast<float>(f), static_cast<float>(step * hold)});
        }
        if (layer.notes.empty()) return Fail("notes", "is empty");
        return true;
    }

    bool Layer(const json& j, engine::SynthLayer& layer) {
        if (!j.is_object()) return Fail("", "layer must be an object");
        bool ok = true;
        for (auto& [key, value] : j.items())
            if (!kLayerFields.count(key) && key.rfind('_', 0) != 0)
                ok = Fail(key, "is not a layer field") && ok;
        ok = Wave(j, layer.wave) && ok;
        ok = Pitch(j, layer.frequency) && ok;
        ok = Number(j, "duration", layer.duration, 0.001, 600) && ok;
        ok = Notes(j, layer) && ok;
        if (j.contains("repeat")) {
            if (!j["repeat"].is_number_integer() || j["repeat"].get<int64_t>() < 1 ||
                j["repeat"].get<int64_t>() > 1000)
                ok = Fail("repeat", "must be a whole number from 1 to 1000");
            else
                layer.repeat = j["repeat"].get<int>();
        }
        float glide = 0;
        ok = Number(j, "glide", glide, -96, 96) && ok;
        layer.glide = static_cast<float>(std::pow(2.0, glide / 12.0));
        ok = Number(j, "attack", layer.attack, 0, 60) && ok;
        ok = Number(j, "decay", layer.decay, 0, 60) && ok;
        ok = Number(j, "sustain", layer.sustain, 0, 1) && ok;
        ok = Number(j, "release", layer.release, 0, 60) && ok;
        ok = Number(j, "volume", layer.volume, 0, 2) && ok;
        ok = Number(j, "noise", layer.noise, 0, 1) && ok;
        ok = Number(j, "duty", layer.duty, 0.01, 0.99) && ok;
        ok = Number(j, "vibratoHz", layer.vibratoHz, 0, 100) && ok;
        ok = Number(j, "vibrato", layer.vibratoSemitones, 0, 24) && ok;
        ok = Number(j, "lowpass", layer.lowpassHz, 0, 24000) && ok;
        ok = Number(j, "delay", layer.delay, 0, 600) && ok;
        return ok;
    }

    std::string _file;
    std::string _clip;
    std::string _prefix;
    std::vector<std::string>& _errors;
};

}  // namespace

double NoteFrequency(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semitone = semitones[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= name.size()) return -1;
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(name.substr(i), &used);
        if (used != name.size() - i || octave < -1 || octave > 9) return -1;
    } catch (...) {
        return -1;
    }
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool ParseSoundPatches(const std::string& text, const std::string& fileName, std::vector<NamedPatch>& out,
                       std::vector<std::string>& errors) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        errors.push_back(fileName + ": not valid JSON (" + e.what() + ")");
        return false;
    }
    if (!doc.is_object()) {
        errors.push_back(fileName + ": expected an object of clip name to patch");
        return false;
    }
    Reader reader(fileName, errors);
    std::vector<NamedPatch> parsed;
    bool ok = true;
    for (auto& [name, value] : doc.items()) {
        if (name.rfind('_', 0) == 0) continue;  // "_comment" keys
        NamedPatch p{name, {}};
        ok = reader.Patch(name, value, p.patch) && ok;
        parsed.push_back(std::move(p));
    }
    if (!ok) return false;
    for (auto& p : parsed) out.push_back(std::move(p));
    return true;
}

bool LoadSoundPatches(const std::filesystem::path& dir, engine::AudioClipBank& bank,
                      std::vector<std::string>& errors) {
    std::vector<JsonFile> files;
    bool ok = ReadJsonFolder(dir, "sound patch", files, errors);
    for (auto& json : files) {
        const std::filesystem::path& file = json.path;
        std::vector<NamedPatch> patches;
        if (!ParseSoundPatches(json.text, file.string(), patches, errors)) {
            ok = false;
            continue;
        }
        for (auto& p : patches) {
            if (!bank.Add(std::make_shared<const engine::AudioClip>(p.name, std::move(p.patch)))) {
                errors.push_back(file.string() + ": clip \"" + p.name + "\" is defined twice");
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace content
