/*
 * Shows a message toast: Toasts restarts the timed close, then the label takes the text.
 */
#include "game/hud/PopupNotification.h"

#include "game/hud/Toasts.h"

namespace game {

PopupNotification* PopupNotification::Show(const std::string& message, float duration) {
    PopupNotification* panel = NewInstance();
    if (!panel) return nullptr;
    Toasts::Appear(*panel, panel->_scheduledClose, duration);
    if (auto* t = panel->txtMessage.Get()) t->SetText(message);
    return panel;
}

// Reads the label itself, so the result is empty when none is bound.
std::string PopupNotification::Message() const {
    auto* t = txtMessage.Get();
    return t ? t->GetText() : std::string();
}

}  // namespace game
