// The persistent holder of the game's state: the save, currencies, level advance, prices and
// bonuses, boost multipliers, the ad gates, the graphics setting and the duel context.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "game/core/GameManagerFeatures.h"
#include "game/core/framework/QVGameSetting.h"
#include "game/core/framework/Singleton.h"
#include "game/core/save/GameData.h"

namespace game {

class GameManager : public Singleton<GameManager> {
public:
    GameManager();

    // The start-up steps the layers above register for this run.
    static GameManagerFeatures& Features();

    // Run-time fields shared between scenes; not saved.
    int spawnPosIndex = 0;
    bool playerCanMove = false;
    bool tourament = true;
    bool resetSpawn = true;
    glm::vec3 spawn{0.0f};
    float timeToShowOfflineReward = 300.0f;
    glm::vec3 pvpPos{0.0f};
    int pvpIndex = -1;
    int rewardMul = 3;
    int petIndex = 0;
    int pvpCurrentPowerLv = 0;
    int pvpCurrentArmorLv = 0;
    int pvpCurrentWeaponLv = 0;
    double pvpCurrentDmg = 0;
    double pvpCurrentHealth = 0;
    std::string pvpCurrentName = "Challenger";
    bool OnBossStage = false;
    int autoSkill = -1;
    int currentPetView = -1;
    GameData data;
    bool gameInited = false;
    QVGameSetting& gameSetting;  // the run's one setting, as boot read it
    bool offline = false;
    bool interShowing = false;
    int screenWidth = 0;
    int screenHeight = 0;
    int timeShowRevive = 0;
    bool X2CountDown = false;
    bool X2CountDownPower = false;
    float lastClaimOnlineGiftTime = 0;

    float GetGameSpeed() const { return _gameSpeed; }
    void SetGameSpeed(float value);
    int GetPowerMul() const { return _powerMul; }
    void SetPowerMul(int value);

    void AddMoney(double value);
    bool SpendMoney(double value);
    void AddGem(int value);
    bool SpendGem(int value);
    void AddExp(int value);
    void NextLevel();
    int GetCurrentLevel() const;
    double GetUpgradePrice(int currentLevel) const;
    static double GetLevelBonus(int level);
    static double GetIncomeLevelBonus(int level);
    bool GetProbability(float percent);
    void NextSkill();
    bool CheckPetUnlock(int index) const;
    std::string GameVersion() const;
    int GetCurrentExpRequire() const;
    static int RoundToNearestHundred(int value);

    static bool EnableAds();
    static bool EnableRewardAds();
    static bool InterCountdownFinished();
    static bool PowerLevelCappingCountdownFinished();
    static bool NetworkAvailable();

    void UpdateGraphicSetting();
    void CheckShowOffline();
    // Stores data and writes the preferences at once.
    void Save();

    // Whether this run started from an unreadable save that was kept aside.
    bool StartedFromUnreadableSave() const { return _unreadableSave; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadGameplay();
    void StampLogoutAndSave();
    engine::Routine CheckOfflineSoon();

    float _gameSpeed = 1;
    int _powerMul = 1;
    bool _unreadableSave = false;
};

}  // namespace game
