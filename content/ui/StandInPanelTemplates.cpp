/*
 * Registers one builder per panel id, each making a dimmed card with a title, a fixed message and
 * a close button bound to the panel. The builders differ only in panel type and title.
 */
#include "content/ui/StandInPanelTemplates.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "game/hub/StandInPanel.h"

namespace content {
namespace {

// Id selects the panel class, so it must be a compile-time constant.
template <game::UiPanelType Id>
void Add(PanelTemplateRegistry& registry, std::string title) {
    // Captures title by copy, because the parameter is gone once Add returns.
    registry.RegisterStandIn(Id, [title](engine::GameObject& go) {
        auto* panel = BuildPanelRoot<game::StandInPanel<Id>>(go);
        Theme::Dim(go);
        engine::GameObject& card = Theme::Card(go, "Window", {860, 520}, {0, 0}, title)->GetGameObject();
        Theme::Text(card, "Body", "Coming soon", ThemeText::Body, ThemeSurface::Panel, {760, 160}, {0, -20});
        // Half the card is 430 by 260, so the button's top edge meets the card's and its right
        // edge passes it by 10.
        auto* close = Theme::Button(card, "BtnClose", ThemeButton::Close, {110, 110}, {385, 205});
        panel->btnClose = engine::Ref<engine::Button>(close);
    });
}

}  // namespace

void RegisterStandInPanels(PanelTemplateRegistry& registry) {
    using T = game::UiPanelType;
    Add<T::PopupDailyReward>(registry, "Daily reward");
    Add<T::PopupAchievement>(registry, "Achievements");
    Add<T::PopupPetsShop>(registry, "Pet shop");
    Add<T::PopupSkillSort>(registry, "Skills");
    Add<T::PopupWeaponShop>(registry, "Weapon shop");
    Add<T::PopupArmorShop>(registry, "Armor shop");
    Add<T::PopupChestRoom>(registry, "Chest room");
    Add<T::PopupLuckyWheel>(registry, "Lucky wheel");
    Add<T::PopupFightTourament>(registry, "Fight tournament");
    Add<T::PopupSlapTourament>(registry, "Slap tournament");
    Add<T::PopupLeaderboard>(registry, "Leaderboard");
    Add<T::PopupDate>(registry, "Date");
}

}  // namespace content
