// Brings the indices and counts of a loaded save into the ranges the game indexes with, before
// anything reads them: a hand-edited or damaged save must not pick a scene or list entry that
// does not exist.
#pragma once

#include <string>
#include <vector>

#include "game/core/save/GameData.h"

namespace game {

class ConfigManager;

class SaveClamp {
public:
    static constexpr int Waves = 3;       // stages per map
    static constexpr int SkillSlots = 5;  // entries of SkillData::currentLv

    // The configuration's list sizes; an empty list (no configuration loaded) bounds only from below.
    struct Limits {
        int weaponTiers = 0;
        int armorTiers = 0;
        int pets = 0;
        int slapOpponents = 0;
        std::vector<int> skillLevels;  // levels of each skill, in skill order

        static Limits Of(const ConfigManager* cfg);
    };

    // Returns one line per change, naming the member, the value read and the value kept.
    static std::vector<std::string> Apply(GameData& data, const Limits& limits);
};

}  // namespace game
