/*
 * Hooks the close button to the inherited Close, and on unregistering removes the same listener
 * pair again.
 */
#include "game/hub/PopupSkillReward.h"

namespace game {

void PopupSkillReward::RegisterEvent() {
    if (auto* b = closeButton.Get()) b->onClick.AddListener<UIPanel>(this, &UIPanel::Close);
}

void PopupSkillReward::UnregisterEvent() {
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener<UIPanel>(this, &UIPanel::Close);
}

}  // namespace game
