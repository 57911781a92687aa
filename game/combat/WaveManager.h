// Builds a stage when its scene starts (the hidden boss and every enemy of the selected stage's
// waves) and hands the waves out one by one, then the boss.
#pragma once

#include <vector>

#include "game/core/framework/QVBehaviour.h"
#include "game/core/framework/Singleton.h"

namespace game {

class Boss;
class CharacterBase;
class ListWave;
class Wave;

class WaveManager : public SingletonDestroy<WaveManager> {
public:
    static constexpr int kStagesPerMap = 3;

    std::vector<engine::Ref<ListWave>> allListWave;  // index = stage number - 1
    std::vector<engine::Ref<engine::GameObject>> bossTransList;
    std::vector<engine::Template> bossTemplates;  // index = stage number - 1
    engine::Ref<engine::GameObject> bossTrans;
    int currentLevelProcess = 0;
    engine::Ref<Boss> boss;
    int currentWaveIndex = -1;
    std::vector<engine::Ref<Wave>> wave;
    // The fighter the waves engage; it registers itself when it enters the stage.
    engine::Ref<CharacterBase> player;

    Wave* GetNextWave(const glm::vec3& playerPos);
    void ShowBoss();
    double GetMonsterAtk() const;
    double GetMonsterHealth() const;
    void LoadBossInfor();
    int GetEnemyCount() const;
    void SetActiveWave(int index);
    void SpawnBoss();
    void SetPositionOfBoss();
    void Init(int currentWave);
    void ResetAllWave();
    Wave* CurrentWave() const;
    // The saved stage number within the map as a list index, kept inside the lists built.
    int StageIndex() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Wave> _currentWave;
};

}  // namespace game
