// The whole saved player state, one record per area (settings, progress, equipment, stats, skills, pets).
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"

namespace game {

// Every record lists its saved members in Members(self, visit): key and field, in declaration
// order, which is also their order in the saved text. The writer and the reader both walk it.
class GameData {
public:
    class SettingData {
    public:
        std::map<std::string, int> androidPnIndexes;  // notification id per notification type name
        bool enablePn = false;
        bool requestedPn = false;
        bool haptic = true;
        float soundVolume = 1;
        float musicVolume = 1;
        int highPerformance = 1;  // 1: 60 fps at 95 % resolution, else 30 at 50 %
        bool iOsTrackingRequested = false;

        bool operator==(const SettingData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("androidPnIndexes", self.androidPnIndexes);
            v("enablePn", self.enablePn);
            v("requestedPn", self.requestedPn);
            v("haptic", self.haptic);
            v("soundVolume", self.soundVolume);
            v("musicVolume", self.musicVolume);
            v("highPerformance", self.highPerformance);
            v("iOsTrackingRequested", self.iOsTrackingRequested);
        }
    };

    class UserData {
    public:
        // Stamps lastTimeLogOut, lastShowAds and lastClickPowerUpButton with now, the local time
        // of the run's clock (the earliest date when none is given).
        explicit UserData(engine::DateTime now = {});

        engine::DateTime lastTimeLogOut;
        bool showCamGatePoint = false;
        bool firstButtonBoss = false;
        bool firstX2Speed = true;
        bool firstX2Power = true;
        bool firstRename = false;
        bool firstTimeRename = false;
        int level = 1;
        int wave = 1;
        int totalLv = 1;
        float currentLevelProcess = 0;
        float multiplierWeapon = 1;
        float multiplierArmor = 1;
        float multiplierRecovery = 1.5f;
        float multiplierCritDmg = 2;
        bool bossActive = true;
        int currentSlapFight = 0;
        int currentFight = 0;
        int hightestWinStreak = 0;
        int currentWinStreak = 0;
        int winStreakClaim = 0;
        int currentFightNumToday = 3;
        int heartNum = 0;
        engine::DateTime lastFightTour = engine::DateTime::MinValue();
        int rank = 56850;
        int enemyKilled = 0;
        int skillUsed = 0;
        int weaponUnlock = 1;
        int missionComplete = 0;
        double moneyInChest = 0;
        int gemInChest = 5;
        double money = 0;
        int gem = 0;
        int score = 0;
        // A stored null name reads as "" (it showed as no name); the text never holds null.
        std::string name = "Player";
        int luckyWheelProgress = 0;
        bool isConsentUpdated = false;
        engine::DateTime lastShowAds;
        engine::DateTime lastClickPowerUpButton;
        engine::DateTime lastFreeSpinTime = engine::DateTime::MinValue();
        engine::DateTime lastRewardCoinChess = engine::DateTime::MinValue();
        engine::DateTime lastRewardDiamondChess = engine::DateTime::MinValue();
        engine::DateTime lastX2Speed = engine::DateTime::MinValue();
        engine::DateTime lastX2Power = engine::DateTime::MinValue();
        engine::DateTime lastFightNPC = engine::DateTime::MinValue();
        engine::DateTime lastDateNPC = engine::DateTime::MinValue();
        int dailyRewardClaimedCount = 0;
        engine::DateTime lastDailyRewardClaimTime = engine::DateTime::MinValue();
        bool rated = false;
        int totalScoreOffset = 0;
        int sessionPlayed = 0;
        engine::DateTime lastOfferAds = engine::DateTime::MinValue();
        int timeClickButtonHome = 0;
        // The tournament points the leaderboard has added to score, so a reopening adds none again.
        int leaderboardScoreCounted = 0;
        // The lastTimeLogOut whose absence the leaderboard's decay was last applied for.
        engine::DateTime lastRankDecay = engine::DateTime::MinValue();

        static constexpr int MaxKeys = 3;
        // Chest keys, always 0..3: writing clamps, and so does loading.
        int KeyCount() const { return _keyCount; }
        void SetKeyCount(int value) { _keyCount = std::clamp(value, 0, MaxKeys); }

        bool operator==(const UserData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("lastTimeLogOut", self.lastTimeLogOut);
            v("showCamGatePoint", self.showCamGatePoint);
            v("firstButtonBoss", self.firstButtonBoss);
            v("firstX2Speed", self.firstX2Speed);
            v("firstX2Power", self.firstX2Power);
            v("firstRename", self.firstRename);
            v("firstTimeRename", self.firstTimeRename);
            v("level", self.level);
            v("wave", self.wave);
            v("totalLv", self.totalLv);
            v("currentLevelProcess", self.currentLevelProcess);
            v("multiplierWeapon", self.multiplierWeapon);
            v("multiplierArmor", self.multiplierArmor);
            v("multiplierRecovery", self.multiplierRecovery);
            v("multiplierCritDmg", self.multiplierCritDmg);
            v("bossActive", self.bossActive);
            v("currentSlapFight", self.currentSlapFight);
            v("currentFight", self.currentFight);
            v("hightestWinStreak", self.hightestWinStreak);
            v("currentWinStreak", self.currentWinStreak);
            v("winStreakClaim", self.winStreakClaim);
            v("currentFightNumToday", self.currentFightNumToday);
            v("heartNum", self.heartNum);
            v("lastFightTour", self.lastFightTour);
            v("rank", self.rank);
            v("enemyKilled", self.enemyKilled);
            v("skillUsed", self.skillUsed);
            v("weaponUnlock", self.weaponUnlock);
            v("missionComplete", self.missionComplete);
            v("moneyInChest", self.moneyInChest);
            v("gemInChest", self.gemInChest);
            v("money", self.money);
            v("gem", self.gem);
            v("score", self.score);
            v("name", self.name);
            v("luckyWheelProgress", self.luckyWheelProgress);
            v("isConsentUpdated", self.isConsentUpdated);
            v("lastShowAds", self.lastShowAds);
            v("lastClickPowerUpButton", self.lastClickPowerUpButton);
            v("lastFreeSpinTime", self.lastFreeSpinTime);
            v("lastRewardCoinChess", self.lastRewardCoinChess);
            v("lastRewardDiamondChess", self.lastRewardDiamondChess);
            v("lastX2Speed", self.lastX2Speed);
            v("lastX2Power", self.lastX2Power);
            v("lastFightNPC", self.lastFightNPC);
            v("lastDateNPC", self.lastDateNPC);
            v("dailyRewardClaimedCount", self.dailyRewardClaimedCount);
            v("lastDailyRewardClaimTime", self.lastDailyRewardClaimTime);
            v("rated", self.rated);
            v("totalScoreOffset", self.totalScoreOffset);
            v("sessionPlayed", self.sessionPlayed);
            v("lastOfferAds", self.lastOfferAds);
            v("timeClickButtonHome", self.timeClickButtonHome);
            v("leaderboardScoreCounted", self.leaderboardScoreCounted);
            v("lastRankDecay", self.lastRankDecay);
            // The property, not the private field, is what the text holds.
            int keys = self.KeyCount();
            v("KeyCount", keys);
            if constexpr (!std::is_const_v<Self>) self.SetKeyCount(keys);
        }

    private:
        int _keyCount = 0;
    };

    // Used for both the weapon and the armor.
    class GymEquipmentData {
    public:
        int currentSelectedIndex = 0;  // tier owned and shown
        std::vector<int> equipmentUnlock{0};
        int currentLevel = 0;  // on the weapon: the power level

        bool operator==(const GymEquipmentData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("currentSelectedIndex", self.currentSelectedIndex);
            v("equipmentUnlock", self.equipmentUnlock);
            v("currentLevel", self.currentLevel);
        }
    };

    class PlayerData {
    public:
        double damage = 3;
        double health = 46;
        double income = 4;
        double healPerSecond = 1;
        float criticalChance = 1;  // percent
        double preDamage = 6;      // before the last stage win, for the win card
        double preHealth = 46;

        bool operator==(const PlayerData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("damage", self.damage);
            v("health", self.health);
            v("income", self.income);
            v("healPerSecond", self.healPerSecond);
            v("criticalChance", self.criticalChance);
            v("preDamage", self.preDamage);
            v("preHealth", self.preHealth);
        }
    };

    class SkillData {
    public:
        int skillUnlock = 0;                        // unlocked skill slots
        std::vector<int> currentLv{0, 0, 0, 0, 0};  // level per slot

        bool operator==(const SkillData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("skillUnlock", self.skillUnlock);
            v("currentLv", self.currentLv);
        }
    };

    class PetData {
    public:
        std::vector<int> petUnlock;  // owned pets, in the order they were obtained
        int currentPetsIndex = -1;   // -1: no pet

        bool operator==(const PetData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("petUnlock", self.petUnlock);
            v("currentPetsIndex", self.currentPetsIndex);
        }
    };

    class TutorialData {
    public:
        int tutComplete = 0;
        bool goToFarm = false;
        bool upgradePower = false;
        bool firstUseSkill = false;
        bool autoSkill = false;
        bool firstFight = false;
        bool mission = false;
        bool x2Speed = false;
        bool x2Power = false;
        bool rewardChestCoin = false;
        bool rewardChestDiamond = false;
        bool upgradeWeapon = false;
        bool firstBackToHome = false;
        bool firstRename = false;  // not read; the live flag is UserData::firstRename

        bool operator==(const TutorialData&) const = default;

        template <class Self, class Visit>
        static void Members(Self& self, Visit& v) {
            v("tutComplete", self.tutComplete);
            v("goToFarm", self.goToFarm);
            v("upgradePower", self.upgradePower);
            v("firstUseSkill", self.firstUseSkill);
            v("autoSkill", self.autoSkill);
            v("firstFight", self.firstFight);
            v("mission", self.mission);
            v("x2Speed", self.x2Speed);
            v("x2Power", self.x2Power);
            v("rewardChestCoin", self.rewardChestCoin);
            v("rewardChestDiamond", self.rewardChestDiamond);
            v("upgradeWeapon", self.upgradeWeapon);
            v("firstBackToHome", self.firstBackToHome);
            v("firstRename", self.firstRename);
        }
    };

    // A fresh save whose time stamps read now (the run's clock; the earliest date when none is given).
    explicit GameData(engine::DateTime now = {});

    SettingData setting;
    UserData user;
    std::map<int, GymEquipmentData> equipment;  // nothing uses it; empty in every save
    GymEquipmentData weapon;
    GymEquipmentData armor;
    PlayerData playerData;
    SkillData skillData;
    PetData petData;
    TutorialData tutorialData;
    std::vector<int> expRequire{60, 90, 150, 210, 270, 360, 480, 600, 720};

    bool operator==(const GameData&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit& v) {
        v("setting", self.setting);
        v("user", self.user);
        v("equipment", self.equipment);
        v("weapon", self.weapon);
        v("armor", self.armor);
        v("playerData", self.playerData);
        v("skillData", self.skillData);
        v("petData", self.petData);
        v("tutorialData", self.tutorialData);
        v("expRequire", self.expRequire);
    }
};

}  // namespace game
