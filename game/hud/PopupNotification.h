// A toast with a caller's message that closes by itself after the given seconds of game time.
// Shown again while open, it keeps the same panel, takes the new message and its full time.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/ui/TypedPanel.h"

namespace game {

class PopupNotification : public TypedPanel<PopupNotification, UiPanelType::PopupNotification> {
public:
    engine::Ref<engine::Label> txtMessage;

    static PopupNotification* Show(const std::string& message, float duration);

    // The message shown now.
    std::string Message() const;

private:
    engine::Tween _scheduledClose;

    friend class Toasts;
};

}  // namespace game
