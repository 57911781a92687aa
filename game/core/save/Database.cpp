#include "game/core/save/Database.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "engine/core/Engine.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/json/JsonReader.h"
#include "game/core/save/JsonText.h"
#include "game/core/save/SaveClamp.h"
#include "game/core/save/UnreadableCopies.h"

namespace game {
namespace {

using engine::DateTime;
using Kind = JsonTree::Kind;
using Node = JsonTree::Node;
using R = JsonReader;

template <class T>
constexpr bool IsReal = std::is_same_v<T, float> || std::is_same_v<T, double>;

template <class T>
struct IsIntMap : std::false_type {};
template <class R>
struct IsIntMap<std::map<int, R>> : std::true_type {};

struct AnyMember {
    template <class T>
    void operator()(const char*, T&) {}
};

// A nested record of the save (user, setting, ...): a type that lists its members.
template <class T>
concept IsRecord = requires(T& t, AnyMember& v) {
    T::Members(t, v);
};

// ------------------------------------------------------------------ writing

class Writer {
public:
    Writer(std::string& out, int offsetMinutes) : _out(out), _offset(offsetMinutes) {}

    template <class T>
    void operator()(const char* key, const T& value) {
        if (!_first) _out += ',';
        _first = false;
        _out += '"';
        _out += key;
        _out += "\":";
        Write(value);
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            _out += value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, int>) {
            _out += std::to_string(value);
        } else if constexpr (std::is_same_v<T, float>) {
            JsonText::AppendFloat(_out, value);
        } else if constexpr (std::is_same_v<T, double>) {
            JsonText::AppendDouble(_out, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            JsonText::AppendString(_out, value);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            JsonText::AppendString(_out, value.ToIsoString(_offset));
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            _out += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i) _out += ',';
                _out += std::to_string(value[i]);
            }
            _out += ']';
        } else if constexpr (std::is_same_v<T, std::map<std::string, int>> || IsIntMap<T>::value) {
            // Integer keys are written as decimal strings.
            _out += '{';
            bool first = true;
            for (const auto& [k, v] : value) {
                if (!first) _out += ',';
                first = false;
                if constexpr (std::is_same_v<T, std::map<std::string, int>>)
                    JsonText::AppendString(_out, k);
                else
                    JsonText::AppendString(_out, std::to_string(k));
                _out += ':';
                Write(v);
            }
            _out += '}';
        } else {
            _out += '{';
            Writer inner(_out, _offset);
            T::Members(value, inner);
            _out += '}';
        }
    }

private:
    std::string& _out;
    int _offset;
    bool _first = true;
};

// ------------------------------------------------------------------ reading

class Reader {
public:
    Reader(const Node& object, std::string path, int offsetMinutes, std::vector<std::string>* fresh)
        : _object(object), _path(std::move(path)), _offset(offsetMinutes), _fresh(fresh) {}

    template <class T>
    void operator()(const char* key, T& field) {
        const Node* n = _object.Find(key);
        const std::string path = _path.empty() ? key : _path + "." + key;
        if constexpr (IsRecord<T>) {
            // Without its record the save lost part of the game: the caller keeps the text aside.
            if (!n || n->kind == Kind::Null) {
                if (_fresh) _fresh->push_back(path);
                return;
            }
        }
        if (n) Read(*n, field, path);
    }

    template <class T>
    void Read(const Node& n, T& field, const std::string& path) {
        const std::string where = std::string(Database::Key) + ": " + path;
        if constexpr (std::is_same_v<T, bool>) {
            field = R::ReadBool(n, where);
        } else if constexpr (std::is_same_v<T, int>) {
            field = R::ReadInt(n, where);
        } else if constexpr (IsReal<T>) {
            field = R::ReadReal<T>(n, where);
        } else if constexpr (std::is_same_v<T, std::string>) {
            // A stored null name reads as "" (it showed as no name).
            field = n.kind == Kind::Null ? std::string() : R::ReadString(n, where);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            field = R::ReadDate(n, where, _offset);
        } else if (n.kind == Kind::Null) {
            // A missing record, array or dictionary would only break its readers: keep the default.
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            if (n.kind != Kind::Array) R::Fail(where, "must be a list of whole numbers", n);
            std::vector<int> items;
            items.reserve(n.items.size());
            for (size_t i = 0; i < n.items.size(); ++i)
                items.push_back(R::ReadInt(n.items[i], where + "[" + std::to_string(i) + "]"));
            field = std::move(items);
        } else if constexpr (std::is_same_v<T, std::map<std::string, int>>) {
            if (n.kind != Kind::Object) R::Fail(where, "must be an object", n);
            for (const auto& [k, v] : n.members) field[k] = R::ReadInt(v, where + "." + k);
        } else if constexpr (IsIntMap<T>::value) {
            if (n.kind != Kind::Object) R::Fail(where, "must be an object", n);
            for (const auto& [k, v] : n.members) {
                int index = 0;
                auto res = std::from_chars(k.data(), k.data() + k.size(), index);
                if (res.ec != std::errc() || res.ptr != k.data() + k.size())
                    throw SaveFormatError(where + ": the key \"" + k + "\" must be a whole number");
                typename T::mapped_type entry;
                Read(v, entry, path + "." + k);
                field[index] = std::move(entry);
            }
        } else {
            if (n.kind != Kind::Object) R::Fail(where, "must be an object", n);
            Reader inner(n, path, _offset, _fresh);
            T::Members(field, inner);
        }
    }

private:
    const Node& _object;
    std::string _path;
    int _offset;
    std::vector<std::string>* _fresh;
};

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// "2026-12-29T19-36-00": the local time, with no characters a key or a file name would mind.
std::string KeyStamp(const DateTime& local) {
    const engine::CivilTime c = local.ToCivil();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d-%02d-%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return buf;
}

}  // namespace

std::string Database::Serialize(const GameData& data, int utcOffsetMinutes) {
    std::string out;
    out.reserve(2048);
    Writer writer(out, utcOffsetMinutes);
    writer.Write(data);
    return out;
}

std::optional<GameData> Database::Deserialize(const std::string& text, int utcOffsetMinutes,
                                              engine::DateTime now, std::vector<std::string>* freshRecords) {
    if (IsBlank(text)) return std::nullopt;
    Node root;
    try {
        root = JsonTree::Parse(text);
    } catch (const JsonReadError& e) {
        throw SaveFormatError(std::string(Key) + ": " + e.what());
    }
    if (root.kind == Kind::Null) return std::nullopt;
    if (root.kind != Kind::Object)
        throw SaveFormatError(std::string(Key) + ": must hold a JSON object, not " +
                              JsonReader::Describe(root));
    GameData data(now);
    Reader reader(root, "", utcOffsetMinutes, freshRecords);
    GameData::Members(data, reader);
    return data;
}

void Database::SaveData(engine::Engine& engine, const GameData& data) {
    engine.Prefs().SetString(Key, Serialize(data, engine.Clock().UtcOffsetMinutes()));
    // Written off the main thread; a failed write is logged by the preferences, and the text stays
    // in memory for the next save.
    engine.Prefs().SaveSoon();
}

Database::LoadResult Database::LoadData(engine::Engine& engine) {
    engine::PlayerPrefs& prefs = engine.Prefs();
    LoadResult result;
    if (!prefs.HasKey(Key)) return result;
    const std::string text = prefs.GetString(Key);
    std::vector<std::string> fresh;
    try {
        result.data = Deserialize(text, engine.Clock().UtcOffsetMinutes(), engine.Clock().Now(), &fresh);
        result.status = result.data ? LoadStatus::Loaded : LoadStatus::Null;
    } catch (const SaveFormatError& e) {
        result.status = LoadStatus::Unreadable;
        result.error = e.what();
    }
    if (result.data)
        for (const auto& change :
             SaveClamp::Apply(*result.data, SaveClamp::Limits::Of(ConfigManager::Existing())))
            engine.GetLog().Warning(change);
    if (result.status == LoadStatus::Loaded && !fresh.empty()) {
        std::string names;
        for (const auto& name : fresh) names += (names.empty() ? "\"" : ", \"") + name + "\"";
        result.error = std::string(Key) + ": no record " + names;
    }
    if (result.error.empty()) return result;
    KeepAside(engine, text, result);
    engine.GetLog().Error(
        "The saved game could not be read (" + result.error + "). Its text was kept as " + result.keptAs +
        " and " +
        (result.status == LoadStatus::Unreadable ? "a new game starts." : "those records start fresh."));
    return result;
}

void Database::KeepAside(engine::Engine& engine, const std::string& text, LoadResult& result) {
    // The caller is about to save over Key, so the text goes somewhere of its own first.
    engine::PlayerPrefs& prefs = engine.Prefs();
    std::string why = "the preferences are kept in memory";
    if (!prefs.File().empty()) {
        if (auto file = UnreadableCopies::Keep(prefs.File().parent_path(), text, engine.Clock().Now(), why)) {
            result.keptAs = file->string();
            return;
        }
    }
    const std::string base = std::string(UnreadableKeyPrefix) + KeyStamp(engine.Clock().Now());
    std::string kept = base;
    for (int n = 2; prefs.HasKey(kept); ++n) kept = base + "." + std::to_string(n);
    prefs.SetString(kept, text);
    prefs.Save();
    result.keptAs = "the preference \"" + kept + "\" (no file could hold it: " + why + ")";
}

void Database::SaveData() {
    // Existing, not Instance: a save must never create (and so start) a game manager.
    auto* gm = GameManager::Existing();
    if (!gm) return;
    SaveData(gm->GetEngine(), gm->data);
}

}  // namespace game
