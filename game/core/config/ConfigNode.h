// A JSON object of a configuration file, read member by member. Every failure throws ConfigError
// with the file and the member's full path ("skills.json: skillConfig[2].skill[0].countdownTime").
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/config/ConfigError.h"
#include "game/core/config/EnumNames.h"

namespace game {

class ConfigNode {
public:
    ConfigNode(const nlohmann::json& value, std::string file, std::string path);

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
    // An object template named by a string; the builder is attached by the content that owns it.
    engine::Template Template(const char* key) const;
    engine::Template Template(const char* key, const std::string& fallback) const;
    std::vector<engine::Template> TemplateList(const char* key) const;
    ConfigNode Object(const char* key) const;
    // Each element must be an object; read(node) turns it into a record.
    template <class T>
    std::vector<T> List(const char* key, const std::function<T(const ConfigNode&)>& read) const;

    template <class E>
    E Enum(const char* key) const {
        return ParseEnumText<E>(key, String(key));
    }
    template <class E>
    E Enum(const char* key, E fallback) const {
        return Has(key) ? Enum<E>(key) : fallback;
    }

    bool Has(const char* key) const;
    // Refuses members no reader asked for, so a misspelt optional field cannot pass unnoticed.
    void Finish() const;

    std::string FieldPath(const std::string& key) const;
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& File() const { return _file; }

private:
    const nlohmann::json& Member(const char* key) const;
    const nlohmann::json& Array(const char* key) const;
    template <class E>
    E ParseEnumText(const char* key, const std::string& text) const {
        auto value = ParseEnum<E>(text);
        if (!value) {
            std::string names;
            for (const auto& entry : EnumNames<E>::entries)
                names += (names.empty() ? "" : ", ") + std::string(entry.second);
            Fail(key, "\"" + text + "\" is not one of " + names);
        }
        return *value;
    }

    const nlohmann::json& _value;
    std::string _file;
    std::string _path;
    mutable std::set<std::string> _read;
};

template <class T>
std::vector<T> ConfigNode::List(const char* key, const std::function<T(const ConfigNode&)>& read) const {
    const auto& array = Array(key);
    std::vector<T> out;
    out.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i) {
        std::string item = FieldPath(key) + "[" + std::to_string(i) + "]";
        if (!array[i].is_object()) throw ConfigError(_file + ": " + item + ": must be an object");
        ConfigNode node(array[i], _file, item);
        out.push_back(read(node));
        node.Finish();
    }
    return out;
}

}  // namespace game
