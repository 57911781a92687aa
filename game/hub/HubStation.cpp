/*
 * Opens a station's panel for an avatar's entry or a direct call. The window check comes first, so
 * a repeated entry has no effect at all; then the avatar is frozen and moved, the panel is
 * requested and AfterOpen runs. Update closes the window.
 */
#include "game/hub/HubStation.h"

#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/core/ui/GUIManager.h"
#include "game/core/ui/UIPanel.h"

namespace game {

void HubStation::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().CompareTag("Player")) OnPlayerTrigger(&other);
}

void HubStation::OnPlayerTrigger(engine::Collider* other) {
    if (reTriggerWindow > 0) {
        if (_onPlayerTrigger) return;
        DelayActiveTrigger();
    }
    auto* gm = Gm();
    if (freezesAvatar && gm) gm->playerCanMove = false;
    if (movesAvatar && other) {
        engine::Transform& avatar = other->GetTransform();
        // The midpoint: an avatar at x = 0 and a station at x = 4 give x = 2.
        avatar.SetPosition((avatar.GetPosition() + GetTransform().GetPosition()) * 0.5f);
    }
    if (auto* gui = GUIManager::Existing())
        if (UIPanel* p = gui->NewPanel(panel)) p->OnAppear();
    AfterOpen(other);
}

void HubStation::DelayActiveTrigger() {
    _onPlayerTrigger = true;
    _windowEnds = GetEngine().GetTime().unscaledTime + reTriggerWindow;
}

void HubStation::Update() {
    if (_onPlayerTrigger && GetEngine().GetTime().unscaledTime >= _windowEnds) _onPlayerTrigger = false;
}

}  // namespace game
