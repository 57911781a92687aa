#include "game/combat/ChildWave.h"

#include <cmath>

#include "game/combat/Enemy.h"
#include "game/combat/WaveManager.h"

namespace game {

namespace {
float HalfExtent(int size) {
    float h = static_cast<float>(size / 2);
    return size % 2 == 0 ? h - 0.5f : h;
}
}  // namespace

std::optional<glm::vec3> ChildWave::GridPosition(int sizeX, int sizeY, int index) {
    if (sizeX <= 0 || sizeY <= 0 || index < 0 || index >= sizeX * sizeY) return std::nullopt;
    const float hx = HalfExtent(sizeX), hz = HalfExtent(sizeY);
    return glm::vec3(hx - static_cast<float>(index % sizeX), 0.0f, hz - static_cast<float>(index / sizeX));
}

void ChildWave::Spawn(const std::vector<engine::Template>& templates) {
    if (templates.empty()) return;
    engine::Engine& e = GetEngine();
    for (int i = 0; i < enemiesNumber; ++i) {
        const auto& t = templates[static_cast<size_t>(e.Rng().Range(0, static_cast<int>(templates.size())))];
        engine::GameObject* go = e.Instantiate(t, &GetGameObject());
        go->GetTransform().localPosition = glm::vec3(0.0f);
        go->GetTransform().localRotation = glm::quat(1, 0, 0, 0);
        Enemy* enemy = go->GetComponent<Enemy>();
        if (!enemy) continue;
        enemies.emplace_back(enemy);
        enemy->SetEnabled(false);
        enemy->Respawn();
    }
    LoadEnemyInfor();
    ResetPosition();
}

void ChildWave::LoadEnemyInfor() {
    WaveManager* wm = WaveManager::Existing();
    const double atk = wm ? wm->GetMonsterAtk() : 1;
    const double hp = wm ? wm->GetMonsterHealth() : 1;
    for (auto& r : enemies) {
        Enemy* enemy = r.Get();
        if (!enemy) continue;
        enemy->dmg = atk;
        if (Health* h = enemy->health.Get()) h->SetHealth(hp);
    }
}

void ChildWave::ResetPosition() {
    for (size_t i = 0; i < enemies.size(); ++i) {
        auto spot = GridPosition(sizeX, sizeY, static_cast<int>(i));
        if (!spot) break;  // more enemies than cells: the rest stay where they are
        if (Enemy* enemy = enemies[i].Get()) enemy->GetTransform().localPosition = *spot;
    }
}

void ChildWave::SetFightState(CharacterBase* player) {
    for (auto& r : enemies) {
        Enemy* enemy = r.Get();
        if (!enemy) continue;
        enemy->SetEnabled(true);
        if (auto* c = enemy->col.Get()) c->SetEnabled(true);
        enemy->SetTarget(player);
    }
}

}  // namespace game
