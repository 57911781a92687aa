// The ad placement names, one per place in the game that asks for an ad.
#pragma once

#include <string>

namespace game {

struct AdPlacement {
    // rewarded
    static inline const std::string xSpeed = "XSpeed";
    static inline const std::string x2Power = "X2Power";
    static inline const std::string luckyWheell = "LuckyWheel";
    static inline const std::string gemTreasure = "GemTreasure";
    static inline const std::string coinTreasure = "CoinTreasure";
    static inline const std::string bonusTourament = "BonusTourament";
    static inline const std::string hugDate = "HugDate";
    static inline const std::string kissDate = "KissDate";
    static inline const std::string skipDailyLogin = "SkipDailyLogin";
    static inline const std::string offlineReward = "x2OfflineReward";
    static inline const std::string fightTourament = "FightTourament";
    static inline const std::string fightNPC = "FightNPC";
    static inline const std::string goTodate = "GoToDate";
    static inline const std::string rename = "Rename";
    static inline const std::string offerReward = "OfferReward";
    static inline const std::string playerRevive = "PlayerRevive";
    static inline const std::string claimOnlineGiftAds = "ClaimOnlineGiftAds";
    static inline const std::string claimAchievementAds = "ClaimAchievementAds";
    // interstitial
    static inline const std::string goToFarm = "GoToFarm";
    static inline const std::string endCardPvP = "EndCardPvP";
    static inline const std::string homeButton = "HomeButton";
    static inline const std::string keepgoing = "Keepgoing";
    static inline const std::string tapToPowerUpButton = "TapToPowerUpButton";
    static inline const std::string completedWave = "CompletedWave";
    static inline const std::string afk = "Afk";
    static inline const std::string exitDate = "ExitDate";
    static inline const std::string exitLuckyWheel = "ExitLuckyWheel";
    static inline const std::string exitDailyLogin = "ExitDailyLogin";
    static inline const std::string exitPetShop = "ExitPetShop";
    static inline const std::string exitPvP = "ExitPvP";
};

}  // namespace game
