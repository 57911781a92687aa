#include "content/ui/PanelTemplateRegistry.h"

#include "content/ui/PlayScreenTemplate.h"
#include "content/ui/PopupDateTemplate.h"
#include "content/ui/PopupDieTemplate.h"
#include "content/ui/PopupInterAdsNotifTemplate.h"
#include "content/ui/PopupLeaderboardTemplate.h"
#include "content/ui/PopupOfflineRewardTemplate.h"
#include "content/ui/PopupReviveTemplate.h"
#include "content/ui/PopupSlapLoseTemplate.h"
#include "content/ui/PopupSlapTouramentTemplate.h"
#include "content/ui/PopupSlapWinTemplate.h"
#include "content/ui/ScreenDateTemplate.h"
#include "content/ui/ScreenSlapTouramentMainTemplate.h"
#include "content/ui/TemplatePopupTemplates.h"
#include "content/ui/ToastTemplates.h"

namespace content {

void PanelTemplateRegistry::Register(game::UiPanelType type, std::function<void(engine::GameObject&)> build) {
    _templates[type] = engine::Template{game::ToString(type), std::move(build)};
}

const engine::Template* PanelTemplateRegistry::Find(game::UiPanelType type) const {
    auto it = _templates.find(type);
    return it == _templates.end() ? nullptr : &it->second;
}

std::vector<engine::Template> PanelTemplateRegistry::Templates() const {
    std::vector<engine::Template> out;
    for (auto& [type, t] : _templates) out.push_back(t);
    return out;
}

std::vector<game::UiPanelType> PanelTemplateRegistry::Types() const {
    std::vector<game::UiPanelType> out;
    for (auto& [type, t] : _templates) out.push_back(type);
    return out;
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
    registry.Register(game::UiPanelType::PopupLeaderboard, BuildPopupLeaderboard);
    registry.Register(game::UiPanelType::ScreenDate, BuildScreenDate);
    registry.Register(game::UiPanelType::PopupDate, BuildPopupDate);
    registry.Register(game::UiPanelType::PopupSlapTourament, BuildPopupSlapTourament);
    registry.Register(game::UiPanelType::ScreenSlapTouramentMain, BuildScreenSlapTouramentMain);
    registry.Register(game::UiPanelType::PopupSlapWin, BuildPopupSlapWin);
    registry.Register(game::UiPanelType::PopupSlapLose, BuildPopupSlapLose);
    return registry;
}

}  // namespace content
