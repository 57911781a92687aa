#include "content/ui/PanelTemplateRegistry.h"

#include <set>

#include "content/ui/DemoPopupTemplate.h"
#include "content/ui/DemoShopScreenTemplate.h"
#include "content/ui/EquipmentShopTemplates.h"
#include "content/ui/GeneralPopupTemplates.h"
#include "content/ui/PlayScreenTemplate.h"
#include "content/ui/PopupAchievementTemplate.h"
#include "content/ui/PopupChestRoomTemplate.h"
#include "content/ui/PopupDailyRewardTemplate.h"
#include "content/ui/PopupDateTemplate.h"
#include "content/ui/PopupDieTemplate.h"
#include "content/ui/PopupFightLoseTemplate.h"
#include "content/ui/PopupFightTouramentTemplate.h"
#include "content/ui/PopupFightWinTemplate.h"
#include "content/ui/PopupFindOnlinePlayerTemplate.h"
#include "content/ui/PopupInterAdsNotifTemplate.h"
#include "content/ui/PopupLeaderboardTemplate.h"
#include "content/ui/PopupLuckSpinTemplate.h"
#include "content/ui/PopupLuckyWheelTemplate.h"
#include "content/ui/PopupOfferRewardTemplate.h"
#include "content/ui/PopupOfflineRewardTemplate.h"
#include "content/ui/PopupOnlineRewardTemplate.h"
#include "content/ui/PopupPetsShopTemplate.h"
#include "content/ui/PopupReviveTemplate.h"
#include "content/ui/PopupSkillRewardTemplate.h"
#include "content/ui/PopupSkillSortTemplate.h"
#include "content/ui/PopupSlapLoseTemplate.h"
#include "content/ui/PopupSlapTouramentTemplate.h"
#include "content/ui/PopupSlapWinTemplate.h"
#include "content/ui/ScreenDateTemplate.h"
#include "content/ui/ScreenFightTouramentMainTemplate.h"
#include "content/ui/ScreenSlapTouramentMainTemplate.h"
#include "content/ui/StandInPanelTemplates.h"
#include "content/ui/TemplatePopupTemplates.h"
#include "content/ui/ToastTemplates.h"

namespace content {

void PanelTemplateRegistry::Register(game::UiPanelType type, std::function<void(engine::GameObject&)> build) {
    _templates[type] = engine::Template{game::ToString(type), std::move(build)};
}

void PanelTemplateRegistry::RegisterStandIn(game::UiPanelType type,
                                            std::function<void(engine::GameObject&)> build) {
    _standIns[type] = engine::Template{game::ToString(type), std::move(build)};
}

bool PanelTemplateRegistry::IsStandIn(game::UiPanelType type) const {
    // A type held in both maps gives false, because its written template wins; a type held just in
    // _standIns gives true; a type held in neither gives false too, so false alone does not prove
    // that a panel exists.
    return !_templates.count(type) && _standIns.count(type);
}

// Returns null for a type that neither map holds, so callers must check. The pointer leads into
// the registry's own map: it stays valid while other types are added, since map nodes do not move,
// but not beyond the registry's life. Registering the same type again in the same map changes the
// template behind it.
const engine::Template* PanelTemplateRegistry::Find(game::UiPanelType type) const {
    if (auto it = _templates.find(type); it != _templates.end()) return &it->second;
    auto it = _standIns.find(type);
    return it == _standIns.end() ? nullptr : &it->second;
}

std::vector<engine::Template> PanelTemplateRegistry::Templates() const {
    std::vector<engine::Template> out;
    // Each type from Types is a key of at least one map, so Find cannot return null here and its
    // result is dereferenced unchecked. The templates are copied, so the list does not depend on
    // the registry afterwards.
    for (auto type : Types()) out.push_back(*Find(type));
    return out;
}

std::vector<game::UiPanelType> PanelTemplateRegistry::Types() const {
    std::set<game::UiPanelType> all;
    for (auto& [type, t] : _templates) all.insert(type);
    for (auto& [type, t] : _standIns) all.insert(type);
    return {all.begin(), all.end()};
}

PanelTemplateRegistry PanelTemplateRegistry::Default() {
    PanelTemplateRegistry registry;
    // Each concrete panel adds its builder here as it is written.
    registry.Register(game::UiPanelType::PopupOfflineReward, BuildPopupOfflineReward);
    registry.Register(game::UiPanelType::PlayScreen, BuildPlayScreen);
    registry.Register(game::UiPanelType::PopupNotification, BuildPopupNotification);
    registry.Register(game::UiPanelType::PopupNoInternet, BuildPopupNoInternet);
    registry.Register(game::UiPanelType::PopupTeaBreak, BuildPopupTeaBreak);
    registry.Register(game::UiPanelType::PopupTutorial, BuildPopupTutorial);
    registry.Register(game::UiPanelType::PopupWelcomePlayGame, BuildPopupWelcomePlayGame);
    registry.Register(game::UiPanelType::PopupWellDone, BuildPopupWellDone);
    registry.Register(game::UiPanelType::ScreenMainMenu, BuildScreenMainMenu);
    registry.Register(game::UiPanelType::PopupWelcomeBack, BuildPopupWelcomeBack);
    registry.Register(game::UiPanelType::MainScreen, BuildMainScreen);
    registry.Register(game::UiPanelType::PopupDie, BuildPopupDie);
    registry.Register(game::UiPanelType::PopupRevive, BuildPopupRevive);
    registry.Register(game::UiPanelType::PopupInterAdsNotif, BuildPopupInterAdsNotif);
    registry.Register(game::UiPanelType::DemoPopup, BuildDemoPopup);
    registry.Register(game::UiPanelType::DemoBottomPopup, BuildDemoBottomPopup);
    registry.Register(game::UiPanelType::DemoSidePopup, BuildDemoSidePopup);
    registry.Register(game::UiPanelType::ScreenDemoShop, BuildScreenDemoShop);
    registry.Register(game::UiPanelType::PopupSetting, BuildPopupSetting);
    registry.Register(game::UiPanelType::PopupRename, BuildPopupRename);
    registry.Register(game::UiPanelType::PopupRate, BuildPopupRate);
    registry.Register(game::UiPanelType::PopupNotEnoughCoint, BuildPopupNotEnoughCoint);
    registry.Register(game::UiPanelType::PopupNotEnoughGem, BuildPopupNotEnoughGem);
    RegisterStandInPanels(registry);
    registry.Register(game::UiPanelType::PopupWeaponShop, BuildPopupWeaponShop);
    registry.Register(game::UiPanelType::PopupArmorShop, BuildPopupArmorShop);
    registry.Register(game::UiPanelType::PopupLuckyWheel, BuildPopupLuckyWheel);
    registry.Register(game::UiPanelType::PopupLuckSpin, BuildPopupLuckSpin);
    registry.Register(game::UiPanelType::PopupDailyReward, BuildPopupDailyReward);
    registry.Register(game::UiPanelType::PopupOnlineReward, BuildPopupOnlineReward);
    registry.Register(game::UiPanelType::PopupOfferReward, BuildPopupOfferReward);
    registry.Register(game::UiPanelType::PopupAchievement, BuildPopupAchievement);
    registry.Register(game::UiPanelType::ScreenFightTouramentMain, BuildScreenFightTouramentMain);
    registry.Register(game::UiPanelType::PopupFightTourament, BuildPopupFightTourament);
    registry.Register(game::UiPanelType::PopupFindOnlinePlayer, BuildPopupFindOnlinePlayer);
    registry.Register(game::UiPanelType::PopupFightWin, BuildPopupFightWin);
    registry.Register(game::UiPanelType::PopupFightLose, BuildPopupFightLose);
    registry.Register(game::UiPanelType::PopupLeaderboard, BuildPopupLeaderboard);
    registry.Register(game::UiPanelType::ScreenDate, BuildScreenDate);
    registry.Register(game::UiPanelType::PopupDate, BuildPopupDate);
    registry.Register(game::UiPanelType::PopupSlapTourament, BuildPopupSlapTourament);
    registry.Register(game::UiPanelType::ScreenSlapTouramentMain, BuildScreenSlapTouramentMain);
    registry.Register(game::UiPanelType::PopupSlapWin, BuildPopupSlapWin);
    registry.Register(game::UiPanelType::PopupSlapLose, BuildPopupSlapLose);
    registry.Register(game::UiPanelType::PopupPetsShop, BuildPopupPetsShop);
    registry.Register(game::UiPanelType::PopupSkillSort, BuildPopupSkillSort);
    registry.Register(game::UiPanelType::PopupChestRoom, BuildPopupChestRoom);
    registry.Register(game::UiPanelType::PopupSkillReward, BuildPopupSkillReward);
    return registry;
}

}  // namespace content
