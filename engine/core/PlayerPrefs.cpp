#include "engine/core/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SaveWriter.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Calls fn for each entry of doc[name]; a section that is present must be an object.
template <class Fn>
void ReadSection(const json& doc, const char* name, Fn fn) {
    auto section = doc.find(name);
    if (section == doc.end()) return;
    if (!section->is_object()) throw std::runtime_error(std::string("\"") + name + "\" is not an object");
    for (auto it = section->begin(); it != section->end(); ++it) fn(it.key(), it.value());
}

int ReadInt(const std::string& key, const json& v) {
    if (v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return static_cast<int>(v.get<uint64_t>());
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        int64_t i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    }
    throw std::runtime_error("the int \"" + key + "\" is not an integer in the int range");
}

// Non-finite floats are stored as these names: JSON numbers cannot hold them.
float ReadFloat(const std::string& key, const json& v) {
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    if (v.is_number()) {
        double d = v.get<double>();
        if (std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    throw std::runtime_error("the float \"" + key + "\" is not a number in the float range");
}

json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f < 0 ? "-Infinity" : "Infinity";
    return f;
}

}  // namespace

PlayerPrefs::PlayerPrefs() = default;
PlayerPrefs::~PlayerPrefs() = default;
PlayerPrefs::PlayerPrefs(PlayerPrefs&&) noexcept = default;
PlayerPrefs& PlayerPrefs::operator=(PlayerPrefs&&) noexcept = default;

void PlayerPrefs::Open(const fs::path& file, Log* log) {
    Flush();  // the file read below may still be on its way
    _file = file;
    _log = log;
    _values.clear();
    _setAside.reset();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    // A file far larger than any save is not read into memory at all: it is kept aside as it is.
    const auto size = fs::file_size(file, ec);
    if (!ec && size > MaxFileBytes) {
        SetAside("it is " + std::to_string(size) + " bytes, more than the " + std::to_string(MaxFileBytes) +
                 " a preferences file may hold");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        json doc = json::parse(ss.str());
        if (!doc.is_object()) throw std::runtime_error("the file is not a JSON object");
        ReadDocument(doc);
    } catch (const std::exception& e) {
        _values.clear();
        SetAside(e.what());
    }
}

void PlayerPrefs::ReadDocument(const json& doc) {
    ReadSection(doc, "strings", [&](const std::string& k, const json& v) {
        if (!v.is_string()) throw std::runtime_error("the string \"" + k + "\" is not a string");
        _values[k] = v.get<std::string>();
    });
    ReadSection(doc, "ints", [&](const std::string& k, const json& v) { _values[k] = ReadInt(k, v); });
    ReadSection(doc, "floats", [&](const std::string& k, const json& v) { _values[k] = ReadFloat(k, v); });
}

std::optional<PlayerPrefs> PlayerPrefs::FromText(const std::string& text) {
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object() || doc.empty()) return std::nullopt;
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "strings" && it.key() != "ints" && it.key() != "floats") return std::nullopt;
    PlayerPrefs prefs;
    try {
        prefs.ReadDocument(doc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return prefs;
}

void PlayerPrefs::SetAside(const std::string& reason) {
    // Keep the unreadable file for inspection; never write over it, nor over an earlier copy.
    std::error_code ec;
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    fs::path base = _file;
    base += ".unreadable-" + std::to_string(stamp);
    fs::path aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n) {
        aside = base;
        aside += '-';
        aside += std::to_string(n);
    }
    fs::rename(_file, aside, ec);
    if (!ec) _setAside = aside;
    if (_log)
        _log->Error("Preferences file " + _file.string() + " could not be read (" + reason + "); " +
                    (ec ? "it was left in place and preferences start empty"
                        : "it was kept as " + aside.string() + " and preferences start empty"));
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    _values.erase(key);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::optional<std::string> PlayerPrefs::GetRaw(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    return nlohmann::json(std::get<float>(it->second)).dump();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    _values[key] = value;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    _values[key] = value;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    _values[key] = value;
}

std::string PlayerPrefs::Encode(const Values& values) {
    json doc = {{"strings", json::object()}, {"ints", json::object()}, {"floats", json::object()}};
    for (auto& [k, v] : values) {
        if (auto* s = std::get_if<std::string>(&v))
            doc["strings"][k] = *s;
        else if (auto* i = std::get_if<int>(&v))
            doc["ints"][k] = *i;
        else
            doc["floats"][k] = FloatToJson(std::get<float>(v));
    }
    // A string that is not UTF-8 is written with U+FFFD in place of its bad bytes rather than
    // failing the whole save.
    return doc.dump(1, ' ', false, json::error_handler_t::replace);
}

bool PlayerPrefs::Save() {
    SaveSoon();
    return Flush();
}

void PlayerPrefs::SaveSoon() {
    if (_file.empty()) return;
    if (!_writer) _writer = std::make_unique<SaveWriter>();
    Report(_writer->TakeFailures());
    _writer->Submit(_file, [values = _values] { return Encode(values); });
}

bool PlayerPrefs::Flush() {
    return !_writer || Report(_writer->Flush());
}

bool PlayerPrefs::Report(const std::vector<std::string>& failures) {
    if (_log)
        for (const auto& failure : failures) _log->Error("Preferences could not be written to " + failure);
    return failures.empty();
}

}  // namespace engine
