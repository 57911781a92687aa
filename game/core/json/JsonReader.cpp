#include "game/core/json/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {
namespace {

using Node = JsonReader::Node;
using Kind = JsonReader::Kind;

constexpr const char* WholeNumber = "must be a whole number within the 32-bit range";

bool Digits(std::string_view s, size_t at, size_t count, int& value) {
    if (at + count > s.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
    }
    return true;
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// yyyy-mm-ddThh:mm:ss[.f{1,7}][Z|±hh:mm] with every field inside its calendar range.
bool IsValidIsoDate(std::string_view s) {
    int y, mo, d, h, mi, se;
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' ||
        !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, se))
        return false;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59)
        return false;
    size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        size_t digits = 0;
        while (i + 1 + digits < s.size() && s[i + 1 + digits] >= '0' && s[i + 1 + digits] <= '9') ++digits;
        if (digits == 0 || digits > 7) return false;
        i += 1 + digits;
    }
    if (i == s.size() || (s[i] == 'Z' && i + 1 == s.size())) return true;
    int oh, om;
    if ((s[i] != '+' && s[i] != '-') || s.size() != i + 6 || !Digits(s, i + 1, 2, oh) || s[i + 3] != ':' ||
        !Digits(s, i + 4, 2, om))
        return false;
    return om <= 59 && oh * 60 + om <= 14 * 60;
}

}  // namespace

JsonReader::JsonReader(const Node& object, std::string file, std::string path)
    : _object(object), _file(std::move(file)), _path(std::move(path)) {}

Node JsonReader::ParseObject(const std::string& text, const std::string& file) {
    Node root;
    try {
        root = JsonTree::Parse(text);
    } catch (const JsonReadError& e) {
        throw JsonReadError(file + ": " + e.what());
    }
    if (root.kind != Kind::Object) throw JsonReadError(file + ": must hold a JSON object");
    return root;
}

std::string JsonReader::FieldPath(const std::string& key) const {
    return _path.empty() ? key : _path + "." + key;
}

void JsonReader::Fail(const std::string& key, const std::string& problem) const {
    throw JsonReadError(Where(key) + ": " + problem);
}

void JsonReader::Fail(const std::string& where, const std::string& problem, const Node& found) {
    throw JsonReadError(where + ": " + problem + " (found " + Describe(found) + ")");
}

std::string JsonReader::Describe(const Node& n) {
    std::string text = JsonTree::Describe(n.kind);
    if (n.kind == Kind::Integer || n.kind == Kind::Real) text += " (" + n.text + ")";
    if (n.kind == Kind::String) text += " \"" + n.text.substr(0, 40) + "\"";
    return text;
}

const Node* JsonReader::Find(const char* key) const {
    _read.insert(key);
    return _object.Find(key);
}

bool JsonReader::Has(const char* key) const {
    return _object.Find(key) != nullptr;
}

const Node& JsonReader::Member(const char* key) const {
    const Node* n = Find(key);
    if (!n) Fail(key, "missing");
    return *n;
}

const Node& JsonReader::Array(const char* key) const {
    const Node& n = Member(key);
    if (n.kind != Kind::Array) Fail(Where(key), "must be a list", n);
    return n;
}

int JsonReader::ReadInt(const Node& n, const std::string& where) {
    int value = 0;
    const char* end = n.text.data() + n.text.size();
    if (n.kind != Kind::Integer) Fail(where, WholeNumber, n);
    auto res = std::from_chars(n.text.data(), end, value);
    if (res.ec != std::errc() || res.ptr != end) Fail(where, WholeNumber, n);
    return value;
}

template <class T>
T JsonReader::ReadReal(const Node& n, const std::string& where) {
    constexpr const char* range = std::is_same_v<T, float>
                                      ? "must be a finite number within the float range"
                                      : "must be a finite number within the double range";
    if (n.kind == Kind::String) {
        if (n.text == "NaN") return std::numeric_limits<T>::quiet_NaN();
        if (n.text == "Infinity") return std::numeric_limits<T>::infinity();
        if (n.text == "-Infinity") return -std::numeric_limits<T>::infinity();
    }
    if (n.kind != Kind::Integer && n.kind != Kind::Real) Fail(where, "must be a number", n);
    // From the text itself: through a double first, some values land on the neighbouring float.
    const char* begin = n.text.data();
    const char* end = begin + n.text.size();
    T value = 0;
    auto res = std::from_chars(begin, end, value);
    if (res.ec == std::errc() && res.ptr == end) return value;
    if (res.ec == std::errc::result_out_of_range) {
        // Too small for T reads as zero with its sign, as a float conversion would give.
        long double wide = 0;
        auto wres = std::from_chars(begin, end, wide);
        const bool tiny = wres.ec == std::errc() ? std::fabs(wide) < 1
                                                 : n.text.find("e-") != std::string::npos ||
                                                       n.text.find("E-") != std::string::npos;
        if (tiny) return n.text.front() == '-' ? -T(0) : T(0);
    }
    Fail(where, range, n);
}

template float JsonReader::ReadReal<float>(const Node&, const std::string&);
template double JsonReader::ReadReal<double>(const Node&, const std::string&);

bool JsonReader::ReadBool(const Node& n, const std::string& where) {
    if (n.kind != Kind::Bool) Fail(where, "must be true or false", n);
    return n.boolean;
}

std::string JsonReader::ReadString(const Node& n, const std::string& where) {
    if (n.kind != Kind::String) Fail(where, "must be a text", n);
    return n.text;
}

engine::DateTime JsonReader::ReadDate(const Node& n, const std::string& where, int localOffsetMinutes) {
    constexpr const char* form = "must be a date-time like 2026-01-31T18:30:00+07:00";
    if (n.kind != Kind::String || !IsValidIsoDate(n.text)) Fail(where, form, n);
    auto parsed = engine::DateTime::ParseIso(n.text, localOffsetMinutes);
    if (!parsed) Fail(where, form, n);
    return *parsed;
}

int JsonReader::Int(const char* key) const {
    return ReadInt(Member(key), Where(key));
}

int JsonReader::Int(const char* key, int fallback) const {
    return Find(key) ? Int(key) : fallback;
}

float JsonReader::Float(const char* key) const {
    const Node& n = Member(key);
    const float f = ReadReal<float>(n, Where(key));
    if (!std::isfinite(f)) Fail(Where(key), "must be a finite number within the float range", n);
    return f;
}

float JsonReader::Float(const char* key, float fallback) const {
    return Find(key) ? Float(key) : fallback;
}

bool JsonReader::Bool(const char* key) const {
    return ReadBool(Member(key), Where(key));
}

bool JsonReader::Bool(const char* key, bool fallback) const {
    return Find(key) ? Bool(key) : fallback;
}

std::string JsonReader::String(const char* key) const {
    return ReadString(Member(key), Where(key));
}

std::string JsonReader::String(const char* key, const std::string& fallback) const {
    return Find(key) ? String(key) : fallback;
}

std::vector<int> JsonReader::IntList(const char* key) const {
    const Node& array = Array(key);
    std::vector<int> out;
    for (size_t i = 0; i < array.items.size(); ++i)
        out.push_back(ReadInt(array.items[i], Where(key) + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<std::string> JsonReader::StringList(const char* key) const {
    const Node& array = Array(key);
    std::vector<std::string> out;
    for (size_t i = 0; i < array.items.size(); ++i)
        out.push_back(ReadString(array.items[i], Where(key) + "[" + std::to_string(i) + "]"));
    return out;
}

JsonReader JsonReader::Object(const char* key) const {
    const Node& n = Member(key);
    if (n.kind != Kind::Object) Fail(Where(key), "must be an object", n);
    return JsonReader(n, _file, FieldPath(key));
}

void JsonReader::Finish() const {
    for (const auto& [key, value] : _object.members)
        if (!_read.count(key)) Fail(key, "unknown field");
}

}  // namespace game
