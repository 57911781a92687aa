#include "content/ui/PanelTemplateRegistry.h"

#include "content/ui/EquipmentShopTemplates.h"
#include "content/ui/PlayScreenTemplate.h"
#include "content/ui/PopupDieTemplate.h"
#include "content/ui/PopupInterAdsNotifTemplate.h"
#include "content/ui/PopupOfflineRewardTemplate.h"
#include "content/ui/PopupPetsShopTemplate.h"
#include "content/ui/PopupReviveTemplate.h"
#include "content/ui/PopupSkillSortTemplate.h"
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
    registry.Register(game::UiPanelType::PopupWeaponShop, BuildPopupWeaponShop);
    registry.Register(game::UiPanelType::PopupArmorShop, BuildPopupArmorShop);
    registry.Register(game::UiPanelType::PopupPetsShop, BuildPopupPetsShop);
    registry.Register(game::UiPanelType::PopupSkillSort, BuildPopupSkillSort);
    return registry;
}

}  // namespace content
