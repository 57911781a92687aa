#include "game/core/save/SaveClamp.h"

#include <algorithm>
#include <limits>

#include "game/core/config/ConfigManager.h"

namespace game {
namespace {

constexpr int NoUpperBound = std::numeric_limits<int>::max();

class Clamper {
public:
    std::vector<std::string> changes;

    void Range(const char* member, int& value, int lo, int hi) {
        if (hi < lo) hi = lo;
        Set(member, value, std::clamp(value, lo, hi));
    }
    void AtLeast(const char* member, int& value, int lo) { Range(member, value, lo, NoUpperBound); }
    // An index of a list of count entries; with count 0 (unknown) only negatives are mended.
    void Index(const char* member, int& value, int count) {
        Range(member, value, 0, count > 0 ? count - 1 : NoUpperBound);
    }
    void Set(const std::string& member, int& value, int kept) {
        if (value == kept) return;
        changes.push_back("The saved game member \"" + member + "\" held " + std::to_string(value) +
                          ", outside its range; it now holds " + std::to_string(kept) + ".");
        value = kept;
    }
};

void ClampUser(Clamper& c, GameData::UserData& u, const SaveClamp::Limits& limits) {
    c.AtLeast("user.level", u.level, 1);
    c.Range("user.wave", u.wave, 1, SaveClamp::Waves);
    c.AtLeast("user.totalLv", u.totalLv, 1);
    c.Index("user.currentSlapFight", u.currentSlapFight, limits.slapOpponents);
    c.AtLeast("user.currentFight", u.currentFight, 0);
    c.AtLeast("user.currentFightNumToday", u.currentFightNumToday, 0);
    c.AtLeast("user.winStreakClaim", u.winStreakClaim, 0);
    c.AtLeast("user.heartNum", u.heartNum, 0);
    c.AtLeast("user.missionComplete", u.missionComplete, 0);
    c.AtLeast("user.luckyWheelProgress", u.luckyWheelProgress, 0);
    c.AtLeast("user.dailyRewardClaimedCount", u.dailyRewardClaimedCount, 0);
}

void ClampSkills(Clamper& c, GameData::SkillData& s, const SaveClamp::Limits& limits) {
    c.Range("skillData.skillUnlock", s.skillUnlock, 0, SaveClamp::SkillSlots);
    if (s.currentLv.size() < static_cast<size_t>(SaveClamp::SkillSlots)) {
        c.changes.push_back("The saved game member \"skillData.currentLv\" held " +
                            std::to_string(s.currentLv.size()) + " levels; the missing slots now hold 0.");
        s.currentLv.resize(SaveClamp::SkillSlots, 0);
    }
    for (size_t i = 0; i < s.currentLv.size(); ++i) {
        const int levels = i < limits.skillLevels.size() ? limits.skillLevels[i] : 0;
        const std::string member = "skillData.currentLv[" + std::to_string(i) + "]";
        c.Set(member, s.currentLv[i], std::clamp(s.currentLv[i], 0, levels > 0 ? levels - 1 : NoUpperBound));
    }
}

void ClampPets(Clamper& c, GameData::PetData& p, const SaveClamp::Limits& limits) {
    auto known = [&](int index) { return index >= 0 && (limits.pets == 0 || index < limits.pets); };
    // A pet that does not exist is no pet, rather than some other pet the player never got.
    if (p.currentPetsIndex != -1 && !known(p.currentPetsIndex))
        c.Set("petData.currentPetsIndex", p.currentPetsIndex, -1);
    std::vector<int> owned;
    for (int index : p.petUnlock) {
        if (known(index)) {
            owned.push_back(index);
            continue;
        }
        c.changes.push_back("The saved game member \"petData.petUnlock\" held the pet " +
                            std::to_string(index) + ", which does not exist; it was dropped.");
    }
    p.petUnlock = std::move(owned);
}

}  // namespace

SaveClamp::Limits SaveClamp::Limits::Of(const ConfigManager* cfg) {
    Limits l;
    if (!cfg || !cfg->IsLoaded()) return l;
    l.weaponTiers = static_cast<int>(cfg->weapon.equimentInfors.size());
    l.armorTiers = static_cast<int>(cfg->armor.equimentInfors.size());
    l.pets = static_cast<int>(cfg->petConfig.size());
    l.slapOpponents = static_cast<int>(cfg->slapNPCConfig.size());
    for (const auto& skill : cfg->skillConfig) l.skillLevels.push_back(static_cast<int>(skill.skill.size()));
    return l;
}

std::vector<std::string> SaveClamp::Apply(GameData& data, const Limits& limits) {
    Clamper c;
    ClampUser(c, data.user, limits);
    c.Index("weapon.currentSelectedIndex", data.weapon.currentSelectedIndex, limits.weaponTiers);
    c.AtLeast("weapon.currentLevel", data.weapon.currentLevel, 0);
    c.Index("armor.currentSelectedIndex", data.armor.currentSelectedIndex, limits.armorTiers);
    ClampSkills(c, data.skillData, limits);
    ClampPets(c, data.petData, limits);
    return std::move(c.changes);
}

}  // namespace game
