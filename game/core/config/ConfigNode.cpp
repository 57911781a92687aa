#include "game/core/config/ConfigNode.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
bool IsWholeInt(const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}
}  // namespace

ConfigNode::ConfigNode(const nlohmann::json& value, std::string file, std::string path)
    : _value(value), _file(std::move(file)), _path(std::move(path)) {}

std::string ConfigNode::FieldPath(const std::string& key) const {
    return _path.empty() ? key : _path + "." + key;
}

void ConfigNode::Fail(const std::string& key, const std::string& problem) const {
    throw ConfigError(_file + ": " + FieldPath(key) + ": " + problem);
}

bool ConfigNode::Has(const char* key) const {
    return _value.contains(key);
}

const nlohmann::json& ConfigNode::Member(const char* key) const {
    _read.insert(key);
    auto it = _value.find(key);
    if (it == _value.end()) Fail(key, "missing");
    return *it;
}

const nlohmann::json& ConfigNode::Array(const char* key) const {
    const auto& v = Member(key);
    if (!v.is_array()) Fail(key, "must be a list");
    return v;
}

int ConfigNode::Int(const char* key) const {
    const auto& v = Member(key);
    if (!IsWholeInt(v)) Fail(key, "must be a whole number within the 32-bit range");
    return v.get<int>();
}

int ConfigNode::Int(const char* key, int fallback) const {
    _read.insert(key);
    return Has(key) ? Int(key) : fallback;
}

float ConfigNode::Float(const char* key) const {
    const auto& v = Member(key);
    if (!v.is_number()) Fail(key, "must be a number");
    float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) Fail(key, "must be a finite number within the float range");
    return f;
}

float ConfigNode::Float(const char* key, float fallback) const {
    _read.insert(key);
    return Has(key) ? Float(key) : fallback;
}

bool ConfigNode::Bool(const char* key) const {
    const auto& v = Member(key);
    if (!v.is_boolean()) Fail(key, "must be true or false");
    return v.get<bool>();
}

bool ConfigNode::Bool(const char* key, bool fallback) const {
    _read.insert(key);
    return Has(key) ? Bool(key) : fallback;
}

std::string ConfigNode::String(const char* key) const {
    const auto& v = Member(key);
    if (!v.is_string()) Fail(key, "must be a text");
    return v.get<std::string>();
}

std::string ConfigNode::String(const char* key, const std::string& fallback) const {
    _read.insert(key);
    return Has(key) ? String(key) : fallback;
}

std::vector<int> ConfigNode::IntList(const char* key) const {
    const auto& array = Array(key);
    std::vector<int> out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (!IsWholeInt(array[i]))
            Fail(std::string(key) + "[" + std::to_string(i) + "]",
                 "must be a whole number within the 32-bit range");
        out.push_back(array[i].get<int>());
    }
    return out;
}

std::vector<std::string> ConfigNode::StringList(const char* key) const {
    const auto& array = Array(key);
    std::vector<std::string> out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (!array[i].is_string()) Fail(std::string(key) + "[" + std::to_string(i) + "]", "must be a text");
        out.push_back(array[i].get<std::string>());
    }
    return out;
}

engine::Template ConfigNode::Template(const char* key) const {
    return engine::Template{String(key), {}};
}

engine::Template ConfigNode::Template(const char* key, const std::string& fallback) const {
    return engine::Template{String(key, fallback), {}};
}

std::vector<engine::Template> ConfigNode::TemplateList(const char* key) const {
    std::vector<engine::Template> out;
    for (auto& name : StringList(key)) out.push_back(engine::Template{std::move(name), {}});
    return out;
}

ConfigNode ConfigNode::Object(const char* key) const {
    const auto& v = Member(key);
    if (!v.is_object()) Fail(key, "must be an object");
    return ConfigNode(v, _file, FieldPath(key));
}

void ConfigNode::Finish() const {
    for (auto it = _value.begin(); it != _value.end(); ++it)
        if (!_read.count(it.key())) Fail(it.key(), "unknown field");
}

}  // namespace game
