#include "content/config/StageConfig.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/anim/AnimatorControllerLibrary.h"
#include "game/core/config/ConfigError.h"
#include "game/core/json/JsonReader.h"

namespace content {

namespace {

using game::ConfigError;
using game::JsonReader;

glm::vec3 ReadPoint(const JsonReader& n) {
    glm::vec3 p(n.Float("x"), n.Float("y", 0.0f), n.Float("z"));
    n.Finish();
    return p;
}

glm::vec3 Point(const JsonReader& n, const char* key) {
    return ReadPoint(n.Object(key));
}

std::vector<glm::vec3> Points(const JsonReader& n, const char* key) {
    return n.List<glm::vec3>(key, [](const JsonReader& e) { return ReadPoint(e); });
}

glm::vec4 Color(const JsonReader& n, const char* key) {
    std::string text = n.String(key);
    unsigned value = 0;
    std::istringstream in(text.size() == 7 && text[0] == '#' ? text.substr(1) : std::string("x"));
    if (!(in >> std::hex >> value) || !in.eof()) n.Fail(key, "must be a colour written #rrggbb");
    return {((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, 1.0f};
}

float Positive(const JsonReader& n, const char* key, float fallback) {
    float v = n.Float(key, fallback);
    if (!(v > 0)) n.Fail(key, "must be above 0");
    return v;
}

FighterLook ReadFighter(const JsonReader& n, bool enemy) {
    FighterLook f;
    f.name = n.String("name");
    if (f.name.empty()) n.Fail("name", "must not be empty");
    f.controller = n.String("controller");
    f.bodyColor = Color(n, "bodyColor");
    f.weaponColor = Color(n, "weaponColor");
    f.scale = Positive(n, "scale", f.scale);
    f.speed = Positive(n, "speed", f.speed);
    f.rangeAttack = Positive(n, "rangeAttack", f.rangeAttack);
    f.timeBetweenAttacks = Positive(n, "timeBetweenAttacks", f.timeBetweenAttacks);
    f.timeToDeactive = Positive(n, "timeToDeactive", f.timeToDeactive);
    if (enemy) {
        f.forceTime = Positive(n, "forceTime", f.forceTime);
        f.percentDropGem = n.Float("percentDropGem", f.percentDropGem);
        if (f.percentDropGem < 0 || f.percentDropGem > 100) n.Fail("percentDropGem", "must be from 0 to 100");
    }
    return f;
}

GroupLayout ReadGroup(const JsonReader& n) {
    GroupLayout g;
    g.offset = n.Has("offset") ? Point(n, "offset") : glm::vec3(0.0f);
    g.sizeX = n.Int("sizeX");
    g.sizeY = n.Int("sizeY");
    g.enemiesNumber = n.Int("enemiesNumber");
    if (g.sizeX < 1) n.Fail("sizeX", "must be at least 1");
    if (g.sizeY < 1) n.Fail("sizeY", "must be at least 1");
    if (g.enemiesNumber < 1) n.Fail("enemiesNumber", "must be at least 1");
    if (g.enemiesNumber > g.sizeX * g.sizeY)
        n.Fail("enemiesNumber", std::to_string(g.enemiesNumber) + " enemies do not fit a " +
                                    std::to_string(g.sizeX) + " x " + std::to_string(g.sizeY) + " grid");
    return g;
}

WaveLayout ReadWave(const JsonReader& n, const StageConfig& c) {
    WaveLayout w;
    w.position = Point(n, "position");
    w.triggerRadius = Positive(n, "triggerRadius", w.triggerRadius);
    w.enemy = n.StringList("enemy");
    if (w.enemy.empty()) n.Fail("enemy", "must name at least one enemy template");
    for (size_t i = 0; i < w.enemy.size(); ++i)
        if (!c.FindEnemy(w.enemy[i]))
            n.Fail(("enemy[" + std::to_string(i) + "]").c_str(),
                   "\"" + w.enemy[i] + "\" is not an enemy template");
    w.groups = n.List<GroupLayout>("groups", ReadGroup);
    if (w.groups.empty()) n.Fail("groups", "must hold at least one group");
    return w;
}

StageLayout ReadScene(const JsonReader& n, const StageConfig& c) {
    StageLayout s;
    s.name = n.String("name");
    if (n.Has("tileColor")) s.tileColor = Color(n, "tileColor");
    if (n.Has("tileColorAlt")) s.tileColorAlt = Color(n, "tileColorAlt");
    s.obstacles = n.List<ObstacleLayout>("obstacles", [](const JsonReader& e) {
        ObstacleLayout o;
        o.position = Point(e, "position");
        o.size = Point(e, "size");
        if (!(o.size.x > 0 && o.size.z > 0)) e.Fail("size", "must be above 0 along x and z");
        return o;
    });
    s.spawnPoints = Points(n, "spawnPoints");
    // The avatar spawns at entry spawnPosIndex; the stages use entry 0.
    if (s.spawnPoints.empty()) n.Fail("spawnPoints", "must hold at least one spot");
    s.gatePoint = Point(n, "gatePoint");
    s.bossSpots = Points(n, "bossSpots");
    if (s.bossSpots.empty()) n.Fail("bossSpots", "must hold at least one spot");
    s.bossTrigger = Point(n, "bossTrigger");
    s.bossTriggerRadius = Positive(n, "bossTriggerRadius", s.bossTriggerRadius);
    s.bossTemplates = n.StringList("bossTemplates");
    if (static_cast<int>(s.bossTemplates.size()) != StageConfig::Lists)
        n.Fail("bossTemplates",
               "must name one boss per stage number (" + std::to_string(StageConfig::Lists) + ")");
    for (size_t i = 0; i < s.bossTemplates.size(); ++i)
        if (!c.FindBoss(s.bossTemplates[i]))
            n.Fail(("bossTemplates[" + std::to_string(i) + "]").c_str(),
                   "\"" + s.bossTemplates[i] + "\" is not a boss template");
    s.lists = n.List<std::vector<WaveLayout>>("lists", [&](const JsonReader& e) {
        auto waves = e.List<WaveLayout>("waves", [&](const JsonReader& w) { return ReadWave(w, c); });
        if (waves.empty()) e.Fail("waves", "must hold at least one wave");
        return waves;
    });
    if (static_cast<int>(s.lists.size()) != StageConfig::Lists)
        n.Fail("lists",
               "must hold one list of waves per stage number (" + std::to_string(StageConfig::Lists) + ")");
    return s;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ConfigError(std::string(StageConfig::File) + ": file is missing");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

const std::vector<std::string>& StageConfig::EnemyEvents() {
    static const std::vector<std::string> events{"OnStartAttack", "OnEndAttack", "OnResetAttack",
                                                 "OnEndDeath"};
    return events;
}

const std::vector<std::string>& StageConfig::BossEvents() {
    return EnemyEvents();
}

const FighterLook* StageConfig::FindEnemy(const std::string& name) const {
    for (const auto& f : enemies)
        if (f.name == name) return &f;
    return nullptr;
}

const FighterLook* StageConfig::FindBoss(const std::string& name) const {
    for (const auto& f : bosses)
        if (f.name == name) return &f;
    return nullptr;
}

const StageLayout* StageConfig::FindScene(const std::string& name) const {
    for (const auto& s : scenes)
        if (s.name == name) return &s;
    return nullptr;
}

StageConfig StageConfig::Read(const std::filesystem::path& dir) {
    const JsonReader::Node doc = JsonReader::ParseObject(ReadText(dir / File), File);
    JsonReader root(doc, File, "");
    StageConfig c;
    c.enemies =
        root.List<FighterLook>("enemyTemplates", [](const JsonReader& n) { return ReadFighter(n, true); });
    c.bosses =
        root.List<FighterLook>("bossTemplates", [](const JsonReader& n) { return ReadFighter(n, false); });
    c.scenes = root.List<StageLayout>("scenes", [&](const JsonReader& n) { return ReadScene(n, c); });
    for (int i = 1; i <= 5; ++i) {
        std::string name = "Wave" + std::to_string(i);
        if (!c.FindScene(name)) root.Fail("scenes", "has no entry for the scene \"" + name + "\"");
    }
    root.Finish();
    return c;
}

const StageConfig& StageConfig::Shipped(engine::Engine& engine) {
    struct Slot {
        std::optional<StageConfig> config;
    };
    Slot& slot = engine.SingletonState<Slot>();
    if (!slot.config) slot.config = Read(std::filesystem::path(REHEARSAL_CONTENT_DIR) / "config");
    return *slot.config;
}

void StageConfig::CheckControllers(engine::Engine& engine, std::vector<std::string>& errors) const {
    auto& library = engine.GetSystem<engine::AnimatorControllerLibrary>();
    auto check = [&](const std::vector<FighterLook>& fighters, const char* field,
                     const std::vector<std::string>& events) {
        for (size_t i = 0; i < fighters.size(); ++i)
            library.RequireEvents(
                fighters[i].controller, events,
                std::string(File) + ": " + field + "[" + std::to_string(i) + "] \"" + fighters[i].name + "\"",
                errors);
    };
    check(enemies, "enemyTemplates", EnemyEvents());
    check(bosses, "bossTemplates", BossEvents());
}

}  // namespace content
