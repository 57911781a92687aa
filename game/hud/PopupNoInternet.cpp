/*
 * Shows the toast and leaves its timed close to Toasts; without a panel nothing is scheduled.
 */
#include "game/hud/PopupNoInternet.h"

#include "game/hud/Toasts.h"

namespace game {

PopupNoInternet* PopupNoInternet::Show() {
    PopupNoInternet* panel = NewInstance();
    if (panel) Toasts::Appear(*panel, panel->_scheduledClose, kSeconds);
    return panel;
}

}  // namespace game
