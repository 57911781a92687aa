/*
 * Prepares a stage in Awake and then acts as the source of waves. Init spawns the hidden boss,
 * activates the selected list and spawns its waves, with strength values read from config curves
 * at the saved level. GetNextWave steps through the waves, resetting each before returning it, and
 * starts over after the last unless the saved boss flag is set. A null return tells the caller
 * there is no wave to fight, and ShowBoss places and reveals the boss.
 */
#include "game/combat/WaveManager.h"

#include <algorithm>
#include <limits>

#include "game/combat/Boss.h"
#include "game/combat/ListWave.h"
#include "game/combat/Wave.h"
#include "game/core/EventGlobalManager.h"
#include "game/core/GameManager.h"
#include "game/core/config/ConfigManager.h"
#include "game/core/save/Database.h"

namespace game {

namespace {
int TotalLv() {
    auto* gm = GameManager::Existing();
    return gm ? gm->data.user.totalLv : 1;
}
// The member pointer selects which curve to read, so all boss and enemy stats share one lookup.
// Without a config the value is 1.
double Curve(const Param PramConfig::*param) {
    auto* cfg = ConfigManager::Existing();
    return cfg ? (cfg->pramConfig.*param).EnemyCurve(TotalLv()) : 1;
}
}  // namespace

void WaveManager::Awake() {
    SingletonDestroy<WaveManager>::Awake();
    Init(StageIndex());
}

void WaveManager::OnDestroy() {
    if (auto* evm = EventGlobalManager::Existing()) evm->OnFightBoss.Remove(this, &WaveManager::ShowBoss);
}

int WaveManager::StageIndex() const {
    auto* gm = GameManager::Existing();
    int index = (gm ? gm->data.user.wave : 1) - 1;
    // The save reader clamps the stage number; a scene with fewer lists still gets a valid one.
    int last = static_cast<int>(std::min(allListWave.size(), bossTemplates.size())) - 1;
    return std::clamp(index, 0, std::max(last, 0));
}

void WaveManager::Init(int currentWave) {
    if (currentWave < 0 || currentWave >= static_cast<int>(allListWave.size())) return;
    SpawnBoss();
    wave.clear();
    if (ListWave* list = allListWave[static_cast<size_t>(currentWave)].Get()) wave = list->wave;
    // Only the selected stage's list stays active; the others are switched off.
    SetActiveWave(currentWave);
    for (auto& w : wave)
        if (Wave* each = w.Get()) each->Spawn();
    // The handler is added last, once the boss and waves exist, and is removed in OnDestroy.
    if (auto* evm = EventGlobalManager::Instance()) evm->OnFightBoss.Add(this, &WaveManager::ShowBoss);
}

void WaveManager::SpawnBoss() {
    const int index = StageIndex();
    if (index >= static_cast<int>(bossTemplates.size())) return;
    engine::GameObject* parent = bossTrans.Get();
    engine::GameObject* go = GetEngine().Instantiate(bossTemplates[static_cast<size_t>(index)], parent);
    boss = engine::Ref<Boss>(go->GetComponent<Boss>());
    LoadBossInfor();
    // The boss gets its stats first and then stays hidden until ShowBoss.
    go->SetActive(false);
    if (auto* gm = GameManager::Existing()) gm->OnBossStage = false;
}

void WaveManager::LoadBossInfor() {
    Boss* b = boss.Get();
    if (!b) return;
    b->dmg = Curve(&PramConfig::bossDmgParamConfig);
    if (Health* h = b->health.Get()) h->SetHealth(Curve(&PramConfig::bossHeathParamConfig));
}

double WaveManager::GetMonsterAtk() const {
    return Curve(&PramConfig::enemyDmgParamConfig);
}

double WaveManager::GetMonsterHealth() const {
    return Curve(&PramConfig::enemyHeathParamConfig);
}

int WaveManager::GetEnemyCount() const {
    int n = 0;
    // Dead enemies are counted too, since they stay in their wave's list.
    for (auto& w : wave)
        if (Wave* each = w.Get()) n += static_cast<int>(each->enemies.size());
    return n;
}

void WaveManager::SetActiveWave(int index) {
    for (size_t i = 0; i < allListWave.size(); ++i)
        if (ListWave* list = allListWave[i].Get())
            list->GetGameObject().SetActive(static_cast<int>(i) == index);
}

Wave* WaveManager::GetNextWave(const glm::vec3& /*playerPos*/) {
    // The index starts at -1, so the first call yields wave 0.
    currentWaveIndex += 1;
    if (currentWaveIndex >= static_cast<int>(wave.size())) {
        GameManager* gm = GameManager::Existing();
        if (gm && gm->data.user.bossActive) {
            // The flag is used up and saved at once, so the boss comes due through this path once
            // each time it is set. StandInFighter answers the null by sending the boss event,
            // which calls ShowBoss again.
            gm->data.user.bossActive = false;
            ShowBoss();
            Database::SaveData(GetEngine(), gm->data);
            return nullptr;
        }
        // With three waves and no boss due, the order is 0, 1, 2, 0 and so on.
        currentWaveIndex = 0;
    }
    CharacterBase* p = player.Get();
    // While the avatar is fighting the boss no wave is handed out or reset, though the index has
    // already moved on.
    if (p && boss && p->GetTarget() == static_cast<CharacterBase*>(boss.Get())) return nullptr;
    if (wave.empty()) return nullptr;
    _currentWave = wave[static_cast<size_t>(currentWaveIndex)];
    // The reset makes a wave that comes round again start with its enemies restored.
    if (Wave* w = _currentWave.Get()) w->ResetWave();
    return _currentWave.Get();
}

void WaveManager::ShowBoss() {
    Boss* b = boss.Get();
    if (!b) return;
    if (auto* a = b->navMeshAgent.Get()) a->SetEnabled(false);
    // Placement comes before activation, so a boss that was hidden appears at its spot instead of
    // jumping there.
    SetPositionOfBoss();
    b->GetGameObject().SetActive(true);
    b->SetEnabled(true);
}

void WaveManager::SetPositionOfBoss() {
    engine::GameObject* bt = bossTrans.Get();
    Wave* near = _currentWave.Get();
    if (!bt || bossTransList.empty()) return;
    // Before any wave has been handed out, distances are measured from the world origin.
    const glm::vec3 from = near ? near->GetTransform().GetPosition() : glm::vec3(0.0f);
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& r : bossTransList) {
        engine::GameObject* spot = r.Get();
        if (!spot) continue;
        float d = glm::distance(spot->GetTransform().GetPosition(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = spot;
        }
    }
    // If every spot reference is empty, the boss stays where it is.
    if (!best) return;
    // The boss was created under bossTrans, so moving this parent moves the boss. Distances above
    // use world positions but the copy uses local ones, so the spots and bossTrans need a common
    // parent space.
    bt->GetTransform().localPosition = best->GetTransform().localPosition;
    bt->GetTransform().localRotation = best->GetTransform().localRotation;
}

Wave* WaveManager::CurrentWave() const {
    return _currentWave.Get();
}

void WaveManager::ResetAllWave() {
    for (auto& w : wave)
        if (Wave* each = w.Get()) each->ResetWave();
}

}  // namespace game
