// One group of a wave's enemies, laid out on a grid around the group.
#pragma once

#include <optional>
#include <vector>

#include "game/core/framework/QVBehaviour.h"

namespace game {

class CharacterBase;
class Enemy;

class ChildWave : public QVBehaviour {
public:
    int sizeX = 1;  // columns
    int sizeY = 1;  // rows
    int enemiesNumber = 1;
    std::vector<engine::Ref<Enemy>> enemies;

    // The local spot of the enemy at `index` in list order, filled row by row from (hx, 0, hz) with a
    // spacing of 1; none past the last cell.
    static std::optional<glm::vec3> GridPosition(int sizeX, int sizeY, int index);

    // Creates enemiesNumber enemies from templates picked at random, hidden, with the stage's stats.
    void Spawn(const std::vector<engine::Template>& templates);
    void LoadEnemyInfor();
    void ResetPosition();
    void SetFightState(CharacterBase* player);
};

}  // namespace game
