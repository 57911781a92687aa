// A hub shortcut: a press closes the open popups and sends the avatar onto its station (opening
// some stations at once); most carry a badge, refreshed every second while the button is enabled,
// telling that the station has something to collect or afford.
#pragma once

#include "game/core/framework/QVBehaviour.h"

namespace game {

struct GymEquimentConfig;
class Blacksmith;
class HubStation;

class ShortcutButton : public QVBehaviour {
public:
    engine::Ref<engine::GameObject> notif;  // the badge; none for a button without one

    // Shows the badge exactly when BadgeDue holds.
    void Refresh();
    // Bound to the button.
    virtual void OpenPopup() = 0;

    // Whether the tier after `current` exists and `gems` pays for it.
    static bool NextTierAffordable(const GymEquimentConfig& tiers, int current, int gems);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual bool BadgeDue() { return false; }
    // Anything else the button shows that changes with the clock.
    virtual void RefreshMore() {}

    static void CloseAllPopup();
    static void HideTutorial();
    // The whole shortcut group hides at once.
    static void HideShortcuts();
    // Closes the popups, opens the station and puts the avatar on it.
    static void SendTo(HubStation* station);
    // The smith's visit begins at once (a pending reset is dropped) and the avatar lands at the smith.
    static void VisitSmith(Blacksmith* smith);
};

}  // namespace game
