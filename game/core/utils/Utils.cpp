#include "game/core/utils/Utils.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/core/config/ConfigManager.h"
#include "game/core/framework/PerRun.h"

namespace game {

namespace {

std::string Printf(const char* format, long long a, long long b = 0, long long c = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

// "1234567" → "1,234,567".
std::string GroupDigits(const std::string& digits, bool negative) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

uint64_t Magnitude(int64_t value) {
    return value < 0 ? ~static_cast<uint64_t>(value) + 1 : static_cast<uint64_t>(value);
}

// The name list of one run, kept by its engine.
struct NamesState {
    std::function<std::optional<std::string>()> source;
    std::optional<Utils::NamesList> list;
};

NamesState* CurrentNamesState() {
    return &PerRun<NamesState>();
}

float Slope(const engine::Keyframe& a, const engine::Keyframe& b) {
    const float dt = b.time - a.time;
    // Keys at the same time make an empty segment that is never interpolated.
    if (!(dt != 0) || !std::isfinite(dt)) return 0;
    return (b.value - a.value) / dt;
}

}  // namespace

// ---------------------------------------------------------------- texts

std::string Utils::ToTimeFormat(int64_t seconds) {
    if (seconds <= 0) return "";
    if (seconds < 60) return Printf("%llds", seconds);
    if (seconds < 3600) return Printf("%02lldm %02llds", seconds / 60, seconds % 60);
    return Printf("%lldh %02lldm", seconds / 3600, seconds % 3600 / 60);
}

std::string Utils::ToTimeFormatCompact(int64_t seconds) {
    if (seconds < 0) return "";
    if (seconds < 3600) return Printf("%02lld:%02lld", seconds / 60, seconds % 60);
    return Printf("%lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string Utils::FormatGrouped(int64_t value) {
    return FormatGroupedUnsigned(Magnitude(value), value < 0);
}

std::string Utils::FormatGroupedUnsigned(uint64_t magnitude, bool negative) {
    return GroupDigits(std::to_string(magnitude), negative && magnitude != 0);
}

std::string Utils::ToFormatString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double rounded = std::round(value);  // halves away from zero
    if (rounded == 0) return "0";              // no "-0"
    char buf[400];                             // enough for every finite double
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(rounded));
    return GroupDigits(buf, rounded < 0);
}

std::string Utils::ToCountFormat(int64_t value, int digits) {
    std::string text = std::to_string(Magnitude(value));
    const int width = digits - (value < 0 ? 1 : 0);
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<size_t>(width) - text.size(), '0');
    return value < 0 ? "-" + text : text;
}

std::string Utils::GetRomanNumeralsForShipTier(int value) {
    switch (value) {
        case 0:
            return "I";
        case 1:
            return "II";
        case 2:
            return "III";
        case 3:
            return "IV";
        default:
            return "";
    }
}

std::string Utils::StringReplaceAt(const std::string& value, int index, char newchar) {
    if (index < 0 || static_cast<size_t>(index) >= value.size()) return value;
    std::string out = value;
    out[static_cast<size_t>(index)] = newchar;
    return out;
}

// ---------------------------------------------------------------- names

Utils::NamesList Utils::ParseNamesList(const std::string& json, std::string* error) {
    NamesList list;
    auto fail = [&](const std::string& why) {
        if (error && error->empty()) *error = why;
    };
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        fail("the name list is not valid JSON");
        return list;
    }
    if (!doc.is_object() || !doc.contains("names") || !doc["names"].is_array()) {
        fail("the name list has no \"names\" array");
        return list;
    }
    const auto& names = doc["names"];
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].is_string())
            list.names.push_back(names[i].get<std::string>());
        else
            fail("entry " + std::to_string(i) + " of the name list is not a text and was skipped");
    }
    return list;
}

void Utils::SetNamesListSource(std::function<std::optional<std::string>()> source) {
    if (NamesState* s = CurrentNamesState()) {
        s->source = std::move(source);
        s->list.reset();
    }
}

void Utils::SetNamesList(NamesList list) {
    if (NamesState* s = CurrentNamesState()) s->list = std::move(list);
}

const Utils::NamesList& Utils::CurrentNamesList() {
    static const NamesList empty;
    NamesState* s = CurrentNamesState();
    if (!s) return empty;
    if (!s->list) {
        // Read only once there is a text, so a list configured later is still picked up. Without
        // a source of its own the list is the configured one.
        std::optional<std::string> text;
        if (s->source)
            text = s->source();
        else if (auto* cfg = ConfigManager::Existing(); cfg && cfg->IsLoaded())
            text = cfg->gameCfg.extraFeatureConfig.nameList;
        if (text) {
            std::string error;
            s->list = ParseNamesList(*text, &error);
            if (!error.empty()) engine::Engine::Current()->GetLog().Error("Names: " + error);
        }
    }
    return s->list ? *s->list : empty;
}

std::string Utils::GetRandomName(const NamesList& list, engine::Random& rng) {
    if (list.names.empty()) return "";
    return list.names[static_cast<size_t>(rng.Range(0, static_cast<int>(list.names.size())))];
}

std::string Utils::GetRandomName() {
    return GetRandomName(CurrentNamesList(), Rng());
}

std::vector<std::string> Utils::GetRandomNames(const NamesList& list, int count, engine::Random& rng) {
    if (count > 0 && static_cast<size_t>(count) > list.names.size())
        throw std::invalid_argument("Asking for more random names than there actually are!");
    std::vector<std::string> out;
    if (count <= 0) return out;
    std::vector<std::string> pool = list.names;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto at = pool.begin() + rng.Range(0, static_cast<int>(pool.size()));
        out.push_back(std::move(*at));
        pool.erase(at);
    }
    return out;
}

std::vector<std::string> Utils::GetRandomNames(int count) {
    return GetRandomNames(CurrentNamesList(), count, Rng());
}

std::string Utils::GetNameByRank(const NamesList& list, int64_t rank) {
    if (list.names.empty()) return "";
    const auto n = static_cast<int64_t>(list.names.size());
    return list.names[static_cast<size_t>((rank % n + n) % n)];
}

std::string Utils::GetNameByRank(int64_t rank) {
    return GetNameByRank(CurrentNamesList(), rank);
}

bool Utils::CheckNameExist(const NamesList& list, const std::string& name) {
    return std::find(list.names.begin(), list.names.end(), name) != list.names.end();
}

bool Utils::CheckNameExist(const std::string& name) {
    return CheckNameExist(CurrentNamesList(), name);
}

// ---------------------------------------------------------------- random picks

engine::Random& Utils::Rng() {
    if (engine::Engine* e = engine::Engine::Current()) return e->Rng();
    thread_local engine::Random fallback(1);
    return fallback;
}

void Utils::WarnEmptyPick() {
    if (engine::Engine* e = engine::Engine::Current())
        e->GetLog().Warning("Utils: random pick from an empty list");
}

// ---------------------------------------------------------------- scene and UI

glm::vec2 Utils::SnapTarget(const engine::Transform& scroller, const engine::Transform& content,
                            const engine::Transform& child, glm::vec2 anchored, bool horizontal,
                            bool vertical) {
    const glm::mat4 toScroller = glm::inverse(scroller.LocalToWorld());
    const glm::vec3 c = glm::vec3(toScroller * glm::vec4(content.GetPosition(), 1.0f));
    const glm::vec3 ch = glm::vec3(toScroller * glm::vec4(child.GetPosition(), 1.0f));
    return {horizontal ? c.x - ch.x : anchored.x, vertical ? c.y - ch.y : anchored.y};
}

void Utils::DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    const std::vector<engine::Ref<engine::GameObject>> children = parent->GetTransform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::GameObject* child = it->Get()) parent->GetEngine().Destroy(child);
}

void Utils::DestroyChildrenImmediate(engine::GameObject* parent) {
    if (!parent) return;
    const std::vector<engine::Ref<engine::GameObject>> children = parent->GetTransform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* child = it->Get();
        if (!child) continue;
        child->SetActive(false);
        child->GetTransform().SetParent(nullptr, false);
        parent->GetEngine().Destroy(child);
    }
}

void Utils::SetCurveLinear(engine::AnimationCurve& curve) {
    const std::vector<engine::Keyframe> keys = curve.Keys();
    const int n = static_cast<int>(keys.size());
    for (int i = 0; i < n; ++i) {
        engine::Keyframe k = keys[static_cast<size_t>(i)];
        k.inTangent = i > 0 ? Slope(keys[static_cast<size_t>(i - 1)], k) : 0;
        k.outTangent = i < n - 1 ? Slope(k, keys[static_cast<size_t>(i + 1)]) : 0;
        curve.MoveKey(i, k);
    }
}

engine::Routine Utils::WaitFor(std::function<bool()> condition, float delay) {
    if (!condition) co_return;
    float held = 0;
    while (true) {
        co_await engine::WaitForNextFrame{};
        engine::Engine* e = engine::Engine::Current();
        if (!e) co_return;
        if (condition()) {
            held += e->GetTime().deltaTime;
            if (held > delay) co_return;
        } else {
            held = 0;
        }
    }
}

// ---------------------------------------------------------------- small math

glm::vec3 Utils::Round(const glm::vec3& v, int decimalPlaces) {
    const double m = std::pow(10.0, std::clamp(decimalPlaces, 0, 15));
    auto r = [m](float x) { return static_cast<float>(std::round(static_cast<double>(x) * m) / m); };
    return {r(v.x), r(v.y), r(v.z)};
}

std::vector<glm::vec3>& Utils::FlipVector3(std::vector<glm::vec3>& points, float flipX, float flipY) {
    for (auto& p : points) {
        p.x *= flipX;
        p.y *= flipY;
    }
    return points;
}

bool Utils::IsCollider(glm::vec2 posA, glm::vec2 boxA, glm::vec2 posB, glm::vec2 boxB) {
    return std::fabs(posA.x - posB.x) * 2 < boxA.x + boxB.x &&
           std::fabs(posA.y - posB.y) * 2 < boxA.y + boxB.y;
}

float Utils::GetRandomPercent() {
    return Rng().Range(0.0f, 100.0f);
}

bool Utils::CheckArrayHasString(const std::vector<std::string>& array, const std::string& s) {
    return std::find(array.begin(), array.end(), s) != array.end();
}

int32_t Utils::RaiseFlag(int32_t value, int bit) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) | (1u << (static_cast<unsigned>(bit) & 31u)));
}
int32_t Utils::DownFlag(int32_t value, int bit) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) & ~(1u << (static_cast<unsigned>(bit) & 31u)));
}
bool Utils::CheckFlag(int32_t value, int bit) {
    return (static_cast<uint32_t>(value) & (1u << (static_cast<unsigned>(bit) & 31u))) != 0;
}
int64_t Utils::RaiseFlagLong(int64_t value, int bit) {
    return static_cast<int64_t>(static_cast<uint64_t>(value) |
                                (uint64_t{1} << (static_cast<unsigned>(bit) & 63u)));
}
int64_t Utils::DownFlagLong(int64_t value, int bit) {
    return static_cast<int64_t>(static_cast<uint64_t>(value) &
                                ~(uint64_t{1} << (static_cast<unsigned>(bit) & 63u)));
}
bool Utils::CheckFlagLong(int64_t value, int bit) {
    return (static_cast<uint64_t>(value) & (uint64_t{1} << (static_cast<unsigned>(bit) & 63u))) != 0;
}

}  // namespace game
