// Checks records against what their readers rely on: every index a reader uses exists, no formula
// divides by zero, no kind is configured twice. The first problem throws ConfigError naming the file
// the value lives in and its field.
#pragma once

#include <array>
#include <string_view>

#include "game/core/config/ConfigRecords.h"

namespace game {

class ConfigValidator {
public:
    static constexpr int SkillSlots = 5;           // the skill bar and the skill grid
    static constexpr int SkillLevelsUnlocked = 2;  // ten unlocks: each slot twice
    static constexpr int PetCount = 9;             // pets 0 to 8 are named by the game
    static constexpr int LuckyWheelPet = 5;        // the lucky wheel's gift
    static constexpr int DailyLoginPet = 8;        // the seventh daily reward
    static constexpr int WheelSlices = 8;
    static constexpr int ChestRoomPrizes = 8;  // nine cells, one of them the gift
    static constexpr int DailySlots = 7;
    static constexpr int SlapLadder = 5;
    static constexpr int AttackCombo = 3;  // slash effects by combo step
    // Distinct names drawn at once for the hub's challengers; the hub must not ask for more.
    static constexpr int MinNames = 20;
    static constexpr std::array<std::string_view, 4> MusicTracks{"Background", "Farm", "Boss Fight", "Date"};

    static void Check(const ConfigRecords& records);
};

}  // namespace game
