// Reads the JSON texts of the game (configuration files, settings files, the save) member by
// member. Every failure throws JsonReadError naming the file and the member's full path
// ("skills.json: skillConfig[2].skill[0].countdownTime: missing").
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/config/EnumNames.h"
#include "game/core/json/JsonReadError.h"
#include "game/core/json/JsonTree.h"

namespace game {

class JsonReader {
public:
    using Node = JsonTree::Node;
    using Kind = JsonTree::Kind;

    // A view of one object of a parsed text; object must outlive the reader.
    JsonReader(const Node& object, std::string file, std::string path);

    // Parses a whole text whose root must be an object; throws naming file.
    static Node ParseObject(const std::string& text, const std::string& file);

    // The member under key, or nullptr; either way the key counts as read for Finish.
    const Node* Find(const char* key) const;
    bool Has(const char* key) const;

    // Required members throw when absent; the forms with a fallback use it when the member is absent.
    int Int(const char* key) const;
    int Int(const char* key, int fallback) const;
    float Float(const char* key) const;
    float Float(const char* key, float fallback) const;
    bool Bool(const char* key) const;
    bool Bool(const char* key, bool fallback) const;
    std::string String(const char* key) const;
    std::string String(const char* key, const std::string& fallback) const;
    std::vector<int> IntList(const char* key) const;
    std::vector<std::string> StringList(const char* key) const;
    JsonReader Object(const char* key) const;
    // Each element must be an object; read(reader) turns it into a record, then Finish runs on it.
    template <class T>
    std::vector<T> List(const char* key, const std::function<T(const JsonReader&)>& read) const;
    template <class E>
    E Enum(const char* key) const;
    template <class E>
    E Enum(const char* key, E fallback) const {
        return Has(key) ? Enum<E>(key) : fallback;
    }

    // Refuses members no reader asked for, so a misspelt optional field cannot pass unnoticed.
    void Finish() const;

    std::string FieldPath(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& File() const { return _file; }

    // Single values, for readers that walk their own members (the save's visitor). `where` is the
    // "file: path" the message starts with.
    static int ReadInt(const Node& n, const std::string& where);
    // Finite or not: the save writes the non-finite values as "NaN", "Infinity", "-Infinity".
    template <class T>
    static T ReadReal(const Node& n, const std::string& where);
    static bool ReadBool(const Node& n, const std::string& where);
    static std::string ReadString(const Node& n, const std::string& where);
    // ISO 8601 as the save writes it, checked field by field (no 30 February, no second 60, no
    // hour 24, no offset beyond ±14:00), read as a local date-time.
    static engine::DateTime ReadDate(const Node& n, const std::string& where, int localOffsetMinutes);
    [[noreturn]] static void Fail(const std::string& where, const std::string& problem, const Node& found);

    // "a string", "an integer (5)", ... for messages.
    static std::string Describe(const Node& n);

private:
    const Node& Member(const char* key) const;
    const Node& Array(const char* key) const;
    std::string Where(const std::string& key) const { return _file + ": " + FieldPath(key); }

    const Node& _object;
    std::string _file;
    std::string _path;
    mutable std::set<std::string, std::less<>> _read;
};

template <class T>
std::vector<T> JsonReader::List(const char* key, const std::function<T(const JsonReader&)>& read) const {
    const Node& array = Array(key);
    std::vector<T> out;
    out.reserve(array.items.size());
    for (size_t i = 0; i < array.items.size(); ++i) {
        const std::string item = FieldPath(key) + "[" + std::to_string(i) + "]";
        if (array.items[i].kind != Kind::Object)
            throw JsonReadError(_file + ": " + item + ": must be an object");
        JsonReader element(array.items[i], _file, item);
        out.push_back(read(element));
        element.Finish();
    }
    return out;
}

template <class E>
E JsonReader::Enum(const char* key) const {
    const std::string text = String(key);
    if (auto value = ParseEnum<E>(text)) return *value;
    std::string names;
    for (const auto& entry : EnumNames<E>::entries)
        names += (names.empty() ? "" : ", ") + std::string(entry.second);
    Fail(key, "\"" + text + "\" is not one of " + names);
}

}  // namespace game
