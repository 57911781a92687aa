/*
 * Builds a popup with a fixed message and a close button, the one widget the panel component is
 * given.
 */
#include "content/ui/PopupSkillRewardTemplate.h"

#include "content/ui/PanelTemplateRegistry.h"
#include "content/ui/Theme.h"
#include "game/hub/PopupSkillReward.h"

namespace content {

void BuildPopupSkillReward(engine::GameObject& go) {
    auto* panel = BuildPanelRoot<game::PopupSkillReward>(go);
    Theme::Dim(go);
    engine::GameObject& window =
        Theme::Card(go, "Window", {760, 520}, {0, 0}, "Skill Reward")->GetGameObject();
    Theme::Text(window, "Message", "New skills wait for you in the gym", ThemeText::Body, ThemeSurface::Panel,
                {660, 120}, {0, 0});
    // The centre is 45 in from the card's right edge (380 - 335) and 55 down from its top (260 -
    // 205).
    panel->closeButton = engine::Ref<engine::Button>(
        Theme::Button(window, "BtnClose", ThemeButton::Close, {110, 110}, {335, 205}));
}

}  // namespace content
