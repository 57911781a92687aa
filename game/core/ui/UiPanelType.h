// Names every screen and popup of the game; the name decides the layer a panel shows on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/config/EnumNames.h"

namespace game {

enum class UiPanelType : int32_t {
    None = 0,
    MainScreen = 1,
    PopupSetting = 2,
    PopupRate = 3,
    PopupTutorial = 4,
    PopupNoInternet = 5,
    PopupNotification = 6,
    PlayScreen = 7,
    DemoPopup = 8,
    DemoBottomPopup = 9,
    DemoSidePopup = 10,
    ScreenDemoShop = 11,
    ScreenMainMenu = 12,
    PopupOnlineReward = 13,
    PopupLuckyWheel = 14,
    PopupOfflineReward = 15,
    PopupChestRoom = 16,
    PopupDailyReward = 17,
    PopupLeaderboard = 18,
    PopupConsent = 19,
    PopupInterAdsNotif = 20,
    PopupGymPractice = 21,
    PopupNotEnoughCoint = 22,
    PopupSlapTourament = 23,
    ScreenSlapTouramentMain = 24,
    PopupSlapWin = 25,
    PopupSlapLose = 26,
    ScreenFightTouramentMain = 27,
    PopupFightWin = 28,
    PopupFightLose = 29,
    PopupFightTourament = 30,
    PopupDate = 31,
    PopupPlayerTurn = 32,
    PopupWelcomeBack = 33,
    PopupWelcomePlayGame = 34,
    PopupWellDone = 35,
    ScreenDate = 36,
    PopupAchievement = 37,
    PopupFindOnlinePlayer = 38,
    PopupSkillSort = 39,
    PopupPetsShop = 40,
    PopupSkillReward = 41,
    PopupNotEnoughGem = 42,
    PopupWeaponShop = 43,
    PopupArmorShop = 44,
    PopupLuckySpin = 45,
    PopupLuckSpin = 46,
    ScreenTest = 47,
    PopupDie = 48,
    PopupTeaBreak = 49,
    // 50 is not used.
    PopupRename = 51,
    PopupOfferReward = 52,
    PopupRevive = 53,
    SdkPlaceHolder = 54,
};

template <>
struct EnumNames<UiPanelType> {
    static constexpr std::array<std::pair<UiPanelType, std::string_view>, 54> entries{{
        {UiPanelType::None, "None"},
        {UiPanelType::MainScreen, "MainScreen"},
        {UiPanelType::PopupSetting, "PopupSetting"},
        {UiPanelType::PopupRate, "PopupRate"},
        {UiPanelType::PopupTutorial, "PopupTutorial"},
        {UiPanelType::PopupNoInternet, "PopupNoInternet"},
        {UiPanelType::PopupNotification, "PopupNotification"},
        {UiPanelType::PlayScreen, "PlayScreen"},
        {UiPanelType::DemoPopup, "DemoPopup"},
        {UiPanelType::DemoBottomPopup, "DemoBottomPopup"},
        {UiPanelType::DemoSidePopup, "DemoSidePopup"},
        {UiPanelType::ScreenDemoShop, "ScreenDemoShop"},
        {UiPanelType::ScreenMainMenu, "ScreenMainMenu"},
        {UiPanelType::PopupOnlineReward, "PopupOnlineReward"},
        {UiPanelType::PopupLuckyWheel, "PopupLuckyWheel"},
        {UiPanelType::PopupOfflineReward, "PopupOfflineReward"},
        {UiPanelType::PopupChestRoom, "PopupChestRoom"},
        {UiPanelType::PopupDailyReward, "PopupDailyReward"},
        {UiPanelType::PopupLeaderboard, "PopupLeaderboard"},
        {UiPanelType::PopupConsent, "PopupConsent"},
        {UiPanelType::PopupInterAdsNotif, "PopupInterAdsNotif"},
        {UiPanelType::PopupGymPractice, "PopupGymPractice"},
        {UiPanelType::PopupNotEnoughCoint, "PopupNotEnoughCoint"},
        {UiPanelType::PopupSlapTourament, "PopupSlapTourament"},
        {UiPanelType::ScreenSlapTouramentMain, "ScreenSlapTouramentMain"},
        {UiPanelType::PopupSlapWin, "PopupSlapWin"},
        {UiPanelType::PopupSlapLose, "PopupSlapLose"},
        {UiPanelType::ScreenFightTouramentMain, "ScreenFightTouramentMain"},
        {UiPanelType::PopupFightWin, "PopupFightWin"},
        {UiPanelType::PopupFightLose, "PopupFightLose"},
        {UiPanelType::PopupFightTourament, "PopupFightTourament"},
        {UiPanelType::PopupDate, "PopupDate"},
        {UiPanelType::PopupPlayerTurn, "PopupPlayerTurn"},
        {UiPanelType::PopupWelcomeBack, "PopupWelcomeBack"},
        {UiPanelType::PopupWelcomePlayGame, "PopupWelcomePlayGame"},
        {UiPanelType::PopupWellDone, "PopupWellDone"},
        {UiPanelType::ScreenDate, "ScreenDate"},
        {UiPanelType::PopupAchievement, "PopupAchievement"},
        {UiPanelType::PopupFindOnlinePlayer, "PopupFindOnlinePlayer"},
        {UiPanelType::PopupSkillSort, "PopupSkillSort"},
        {UiPanelType::PopupPetsShop, "PopupPetsShop"},
        {UiPanelType::PopupSkillReward, "PopupSkillReward"},
        {UiPanelType::PopupNotEnoughGem, "PopupNotEnoughGem"},
        {UiPanelType::PopupWeaponShop, "PopupWeaponShop"},
        {UiPanelType::PopupArmorShop, "PopupArmorShop"},
        {UiPanelType::PopupLuckySpin, "PopupLuckySpin"},
        {UiPanelType::PopupLuckSpin, "PopupLuckSpin"},
        {UiPanelType::ScreenTest, "ScreenTest"},
        {UiPanelType::PopupDie, "PopupDie"},
        {UiPanelType::PopupTeaBreak, "PopupTeaBreak"},
        {UiPanelType::PopupRename, "PopupRename"},
        {UiPanelType::PopupOfferReward, "PopupOfferReward"},
        {UiPanelType::PopupRevive, "PopupRevive"},
        {UiPanelType::SdkPlaceHolder, "SdkPlaceHolder"},
    }};
};

// The value's name; a value without a name prints as its number, as 50 does.
std::string ToString(UiPanelType type);
std::optional<UiPanelType> ParseUiPanelType(const std::string& name);

}  // namespace game
